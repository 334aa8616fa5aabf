# SPDX-License-Identifier: MIT
"""Selenium's WebDriver speaking to Firefox through Marionette, the remote
protocol Firefox serves itself (`--marionette`). Debian packages no
geckodriver, the program that usually stands between the two, and its
commands are the WebDriver commands Selenium sends, under their own names:
this executor renames them and carries them over Marionette's socket, so
that the whole of Selenium's API (elements, actions, computed roles and
names, screenshots) drives Firefox as it drives the other engines.

    executor = MarionetteExecutor(port)
    driver = webdriver.Remote(command_executor=executor, options=...)
    executor.chrome_script("Services.prefs.setIntPref(...)")
"""

import json
import socket

from selenium.webdriver.remote.command import Command

# Selenium's command: Marionette's, and the parameters Marionette reads
# under other names than Selenium's (element ids as "id" by both).
COMMANDS = {
    Command.NEW_SESSION: "WebDriver:NewSession",
    Command.QUIT: "Marionette:Quit",
    Command.GET: "WebDriver:Navigate",
    Command.REFRESH: "WebDriver:Refresh",
    Command.GET_TITLE: "WebDriver:GetTitle",
    Command.GET_CURRENT_URL: "WebDriver:GetCurrentURL",
    Command.GET_PAGE_SOURCE: "WebDriver:GetPageSource",
    Command.W3C_EXECUTE_SCRIPT: "WebDriver:ExecuteScript",
    Command.W3C_EXECUTE_SCRIPT_ASYNC: "WebDriver:ExecuteAsyncScript",
    Command.FIND_ELEMENT: "WebDriver:FindElement",
    Command.FIND_ELEMENTS: "WebDriver:FindElements",
    Command.FIND_CHILD_ELEMENT: "WebDriver:FindElement",
    Command.FIND_CHILD_ELEMENTS: "WebDriver:FindElements",
    Command.W3C_GET_ACTIVE_ELEMENT: "WebDriver:GetActiveElement",
    Command.CLICK_ELEMENT: "WebDriver:ElementClick",
    Command.CLEAR_ELEMENT: "WebDriver:ElementClear",
    Command.SEND_KEYS_TO_ELEMENT: "WebDriver:ElementSendKeys",
    Command.GET_ELEMENT_TEXT: "WebDriver:GetElementText",
    Command.GET_ELEMENT_TAG_NAME: "WebDriver:GetElementTagName",
    Command.GET_ELEMENT_RECT: "WebDriver:GetElementRect",
    Command.GET_ELEMENT_ATTRIBUTE: "WebDriver:GetElementAttribute",
    Command.GET_ELEMENT_PROPERTY: "WebDriver:GetElementProperty",
    Command.GET_ELEMENT_VALUE_OF_CSS_PROPERTY: "WebDriver:GetElementCSSValue",
    Command.GET_ELEMENT_ARIA_ROLE: "WebDriver:GetComputedRole",
    Command.GET_ELEMENT_ARIA_LABEL: "WebDriver:GetComputedLabel",
    Command.IS_ELEMENT_SELECTED: "WebDriver:IsElementSelected",
    Command.IS_ELEMENT_ENABLED: "WebDriver:IsElementEnabled",
    Command.SCREENSHOT: "WebDriver:TakeScreenshot",
    Command.ELEMENT_SCREENSHOT: "WebDriver:TakeScreenshot",
    Command.W3C_ACTIONS: "WebDriver:PerformActions",
    Command.W3C_CLEAR_ACTIONS: "WebDriver:ReleaseActions",
    Command.SET_WINDOW_RECT: "WebDriver:SetWindowRect",
    Command.GET_WINDOW_RECT: "WebDriver:GetWindowRect",
    Command.W3C_GET_CURRENT_WINDOW_HANDLE: "WebDriver:GetWindowHandle",
    Command.W3C_GET_WINDOW_HANDLES: "WebDriver:GetWindowHandles",
    Command.SWITCH_TO_FRAME: "WebDriver:SwitchToFrame",
    Command.SWITCH_TO_PARENT_FRAME: "WebDriver:SwitchToParentFrame",
    Command.SET_TIMEOUTS: "WebDriver:SetTimeouts",
    Command.GET_TIMEOUTS: "WebDriver:GetTimeouts",
}
RENAMED = {
    # A child element is searched from its parent.
    Command.FIND_CHILD_ELEMENT: {"id": "element"},
    Command.FIND_CHILD_ELEMENTS: {"id": "element"},
}


class MarionetteExecutor:
    """Carries Selenium's commands to Marionette at 127.0.0.1:port."""

    def __init__(self, port):
        self._socket = socket.create_connection(("127.0.0.1", port))
        self._buffer = b""
        self._last_id = 0
        self._read()  # the server's greeting

    def _read(self):
        while b":" not in self._buffer:
            self._receive()
        length, _, rest = self._buffer.partition(b":")
        self._buffer = rest
        while len(self._buffer) < int(length):
            self._receive()
        message, self._buffer = self._buffer[:int(length)], self._buffer[int(length):]
        return json.loads(message)

    def _receive(self):
        data = self._socket.recv(1 << 16)
        if not data:
            raise ConnectionError("Marionette closed its socket")
        self._buffer += data

    def call(self, name, params=None):
        """One Marionette command; its result, or a WebDriverException."""
        self._last_id += 1
        body = json.dumps([0, self._last_id, name, params or {}]).encode()
        self._socket.sendall(str(len(body)).encode() + b":" + body)
        while True:
            kind, message_id, error, result = self._read()
            if kind == 1 and message_id == self._last_id:
                break
        if error:
            from selenium.webdriver.remote.errorhandler import ErrorHandler
            # As a WebDriver server reports it, for Selenium's own exceptions.
            ErrorHandler().check_response({"status": 500, "value": json.dumps({"value": error})})
        return result

    def execute(self, command, params):
        if command not in COMMANDS:
            raise NotImplementedError(f"no Marionette command for Selenium's {command}")
        params = {key: value for key, value in (params or {}).items() if key != "sessionId"}
        for old, new in RENAMED.get(command, {}).items():
            if old in params:
                params[new] = params.pop(old)
        if command == Command.NEW_SESSION:
            params = params["capabilities"].get("alwaysMatch", {})
        if command == Command.ELEMENT_SCREENSHOT:
            params = {"id": params["id"], "full": False}
        if command == Command.QUIT:
            params = {"flags": ["eForceQuit"]}
        result = self.call(COMMANDS[command], params)
        if command == Command.QUIT:
            return {"value": None}
        if command == Command.NEW_SESSION:
            return {"value": {"sessionId": result["sessionId"], "capabilities": result["capabilities"]}}
        if isinstance(result, dict) and set(result) == {"value"}:
            result = result["value"]
        return {"value": result}

    def close(self):
        self._socket.close()

    def chrome_script(self, script, *args):
        """Runs a script in the browser's own privileged context (its
        preferences, its windows), then goes back to the page's."""
        self.call("Marionette:SetContext", {"value": "chrome"})
        try:
            return self.call("WebDriver:ExecuteScript", {"script": script, "args": list(args)})["value"]
        finally:
            self.call("Marionette:SetContext", {"value": "content"})

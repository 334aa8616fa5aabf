# SPDX-License-Identifier: MIT
"""A DevTools session with the page of the headless Chromium that
page_driver.Browser started, over the browser's own WebSocket: commands, and
the events WebDriver cannot wait for (a load as it ends, a trace's data).

    with Browser() as browser:
        trio.run(measure, browser)

    async def measure(browser):
        async with page_session(browser.driver) as devtools:
            times = await load(devtools, url)
            events = await trace_load(devtools, url, ["devtools.timeline"])
"""

import contextlib
import json
import urllib.request

import trio
from trio_websocket import open_websocket_url

# Milliseconds from navigation: until the markup is parsed, the first paint,
# and the page's ready mark (a page without one: the end of its load event).
TIMES = """(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const ready = performance.getEntriesByName('tsifryanka-ready')[0];
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return {ready: ready ? ready.startTime : navigation.loadEventEnd,
            parsed: navigation.domInteractive, paint: paint ? paint.startTime : null,
            hasReadyMark: !!ready, loaded: navigation.loadEventEnd > 0};
})()"""


class DevTools:
    def __init__(self, socket):
        self._socket = socket
        self._last_id = 0
        self._replies = {}
        self._events = {}
        self._arrived = trio.Event()

    async def read(self):
        while True:
            message = json.loads(await self._socket.get_message())
            if "id" in message:
                waiter = self._replies.pop(message["id"])
                waiter.append(message)
                waiter[0].set()
            else:
                self._events.setdefault(message["method"], []).append(message.get("params", {}))
                self._arrived.set()

    async def send(self, method, **params):
        self._last_id += 1
        waiter = [trio.Event()]
        self._replies[self._last_id] = waiter
        await self._socket.send_message(json.dumps({"id": self._last_id, "method": method, "params": params}))
        await waiter[0].wait()
        if "error" in waiter[1]:
            raise RuntimeError(f"{method}: {waiter[1]['error']}")
        return waiter[1]["result"]

    def forget(self, method):
        """Drops the events of this kind that came so far."""
        return self._events.pop(method, [])

    async def next_event(self, method, deadline=30):
        with trio.fail_after(deadline):
            while not self._events.get(method):
                self._arrived = trio.Event()
                await self._arrived.wait()
        return self._events[method].pop(0)

    async def evaluate(self, expression):
        reply = await self.send("Runtime.evaluate", expression=expression, returnByValue=True)
        return reply["result"].get("value")


@contextlib.asynccontextmanager
async def page_session(driver):
    address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
    local = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with local.open(f"http://{address}/json/list") as reply:
        page = next(target for target in json.load(reply) if target["type"] == "page")
    async with open_websocket_url(page["webSocketDebuggerUrl"], max_message_size=256 << 20) as socket:
        async with trio.open_nursery() as nursery:
            devtools = DevTools(socket)
            nursery.start_soon(devtools.read)
            await devtools.send("Page.enable")
            yield devtools
            nursery.cancel_scope.cancel()


async def navigate(devtools, url):
    """Goes to url and waits until its load event has ended."""
    devtools.forget("Page.loadEventFired")
    await devtools.send("Page.navigate", url=url)
    await devtools.next_event("Page.loadEventFired")


async def painted(devtools):
    """Waits until the page has loaded and painted; returns its TIMES."""
    with trio.fail_after(30):
        while True:
            times = await devtools.evaluate(TIMES)
            if times["loaded"] and times["paint"] is not None:
                return times
            await trio.sleep(0.005)


async def load(devtools, url):
    """Loads url after a blank page and returns its TIMES once it has
    painted."""
    await navigate(devtools, "about:blank")
    await navigate(devtools, url)
    return await painted(devtools)


async def trace_load(devtools, url, categories):
    """Loads url after a blank page under a DevTools trace of these
    categories, until it has painted; returns the trace's events."""
    await navigate(devtools, "about:blank")
    devtools.forget("Tracing.dataCollected")
    await devtools.send("Tracing.start", transferMode="ReportEvents", traceConfig={"includedCategories": categories})
    await navigate(devtools, url)
    await painted(devtools)
    await devtools.send("Tracing.end")
    await devtools.next_event("Tracing.tracingComplete")
    return [event for chunk in devtools.forget("Tracing.dataCollected") for event in chunk["value"]]


def main_thread_events(events, url):
    """The events of the page's main thread from the navigation to url on,
    in order."""
    start = next(e for e in events if e["name"] == "navigationStart"
                 and e.get("args", {}).get("data", {}).get("documentLoaderURL") == url)
    main_thread = (start["pid"], start["tid"])
    return sorted((e for e in events if (e["pid"], e["tid"]) == main_thread and e["ts"] >= start["ts"]),
                  key=lambda e: e["ts"])


def since_commit(events, url):
    """Of a main thread's events in order, those from the commit of the page
    at url on: until then the page before it may still paint."""
    committed = next(i for i, e in enumerate(events)
                     if e["name"] == "CommitLoad" and e["args"]["data"]["url"] == url)
    return events[committed:]

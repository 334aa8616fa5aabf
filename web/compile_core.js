// SPDX-License-Identifier: MIT
// Starts compiling the core's WebAssembly, inlined as base64 in the data
// block before this script: the compiling runs off the main thread while
// the browser parses and paints the rest of the page. The page's script
// (page.js) instantiates the module once it is compiled.
var Core = {
  // The browser's own base64 decoder goes straight to bytes; where there is
  // none, a plain loop over atob's string is several times faster than
  // Uint8Array.from with a function per byte.
  compiled: WebAssembly.compile((function (text) {
    if (Uint8Array.fromBase64)
      return Uint8Array.fromBase64(text);
    text = atob(text);
    for (var bytes = new Uint8Array(text.length), i = 0; i < text.length; ++i)
      bytes[i] = text.charCodeAt(i);
    return bytes;
  })(document.getElementById('CoreWasm').text)),
};

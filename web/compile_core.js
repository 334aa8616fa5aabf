// SPDX-License-Identifier: MIT
// Starts compiling the core's WebAssembly, inlined as base64 in the data
// block before this script, while the browser parses the rest of the page:
// the compiling runs off the main thread. The page's script (page.js)
// instantiates the compiled module, or compiles it there and then if it is
// not ready yet.
var Core = {
  // The browser's own base64 decoder goes straight to bytes; where there is
  // none, a plain loop over atob's string is several times faster than
  // Uint8Array.from with a function per byte.
  bytes: (function (text) {
    if (Uint8Array.fromBase64)
      return Uint8Array.fromBase64(text);
    text = atob(text);
    for (var bytes = new Uint8Array(text.length), i = 0; i < text.length; ++i)
      bytes[i] = text.charCodeAt(i);
    return bytes;
  })(document.getElementById('CoreWasm').text),
  module: null,
};

WebAssembly.compile(Core.bytes).then(function (module) {
  Core.module = module;
}, function () {
  // The page's script compiles it again, and reports the failure.
});

// SPDX-License-Identifier: MIT
// Starts compiling the core's WebAssembly, inlined as base64 in the data
// block before this script: the compiling runs off the main thread while
// the browser parses and paints the rest of the page. The page's script
// (page.js), a data block too, is run once the module is compiled, and
// instantiates it.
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

// Nothing of the page's script is needed to paint the form, which the markup
// already is, and the browser pays for every script it runs before its first
// paint: Firefox paints only after its load event, or a few milliseconds
// after its layout began once its main thread is free, and WebKit a few
// milliseconds after its load event. So the script, with the compiling of
// its 25 KB, waits for the module: where the module came while the page was
// still being parsed (a slow phone's main thread), it runs as the parsing
// ends, in the same task, before any paint; where it came once the parsing
// had ended but the page had not loaded yet, in a task of its own, which
// lets the browser finish loading first (Firefox keeps such a task until its
// load event); where it came later, at once. The data block the parser left
// unrun becomes a script where it stands, and runs as it goes back in its
// place, allowed by its hash. A module that fails to compile rejects the
// promise this waits on, which the browser reports.
Core.compiled.then(function () {
  var run = function () {
    var script = document.getElementById('PageScript');
    script.type = 'text/javascript';
    script.parentNode.insertBefore(script, script.nextSibling);
  };
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', run);
  else if (document.readyState === 'interactive')
    setTimeout(run);
  else
    run();
});

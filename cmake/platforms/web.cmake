# SPDX-License-Identifier: MIT
# The browser front end: the core compiled to WebAssembly with emscripten,
# one self-contained page, and its tests in a real browser.

# Debian's emcc finds its JavaScript parser (acorn) through NODE_PATH when it
# runs the node that is installed beside it.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The rules report a bad entry by throwing; without this a throw aborts.
# WebAssembly's own exceptions (in every current browser and in Node.js) keep
# throwing and catching inside the module: no JavaScript wrapper around each
# call that may throw, and a smaller module and glue.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# The page's start-up pays for every byte of the module it decodes and
# compiles: optimised across files when linked, the module is a tenth
# smaller.
add_compile_options(-flto)
add_link_options(-flto)

# Programs built here (the form's markup writer, the rules' tests) run under
# Node.js. Node's own fetch() cannot read the .wasm beside a script by its
# path, which emscripten's loader tries first; without it, it reads the file.
find_program(TSIFRYANKA_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TSIFRYANKA_NODE} --no-experimental-fetch)

add_subdirectory(web)

if(BUILD_TESTING)
    add_subdirectory(tests/web)
endif()

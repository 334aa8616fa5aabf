// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The browser's clock in nanoseconds, as std::chrono::system_clock reads it,
// without the error path that brings formatted error messages (and printf)
// into the page's WebAssembly.
std::uint64_t pageClockNanoseconds();

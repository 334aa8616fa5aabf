# SPDX-License-Identifier: MIT
# The hardening of what is built for Windows and for Linux.
if(MINGW)
    # The Windows executable: the stack protector, its library linked in
    # statically; it seeds the guard from advapi32, which every Windows has.
    # The linker marks the executable for address space randomisation, high
    # addresses too, and data that never run, by default.
    add_compile_options(-fstack-protector-strong)
    add_link_options(-fstack-protector-strong)
    return()
endif()
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

# Every Linux build, as Debian's dpkg-buildflags hardens its packages: the
# stack protector, the control-flow protection marks, format strings that
# must be literals, fortified libc calls, and a position-independent
# executable whose relocations are resolved at start and then read-only.

add_compile_options(-fstack-protector-strong -fcf-protection -Wformat -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()

# The fortified calls are chosen by the optimiser: without optimisation glibc
# warns and fortifies nothing, so only the optimised build types get them.
# Under the sanitizers they are left out too: AddressSanitizer checks the
# same calls itself, to the byte, and the fortified forms would stand in the
# way of its checks.
if(NOT TSIFRYANKA_SANITIZE)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

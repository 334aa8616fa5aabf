# SPDX-License-Identifier: MIT
# The native Win32 front end: one static executable, and its tests, run
# under Wine when cross-built.
enable_language(RC)
if(MINGW)
    # Only what is used goes into the executable.
    add_compile_options(-ffunction-sections -fdata-sections)
endif()
add_subdirectory(windows)

# Cross-built, the tests run under Wine, in a prefix inside the build folder.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine.sh ${PROJECT_BINARY_DIR}/wine-prefix)
endif()

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()

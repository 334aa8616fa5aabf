# The native Win32 front end: one static executable, and its tests, run
# under Wine when cross-built.
enable_language(RC)
if(MINGW)
    # Only what is used goes into the executable.
    add_compile_options(-ffunction-sections -fdata-sections)
endif()
add_subdirectory(windows)

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()

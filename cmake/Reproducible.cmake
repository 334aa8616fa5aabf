# SPDX-License-Identifier: MIT
# What makes the same commit build to the same bytes, wherever and whenever
# it is built: no folder of this machine in what the compiler writes, no
# link time in a Windows executable. Dates come from SOURCE_DATE_EPOCH, and
# modes in the package from the umask, which scripts/release.sh sets.
if(NOT MSVC)
    # __FILE__ and debug information name files from the source and build
    # folders' tops. Of two maps that match, the compiler takes the last:
    # the build folder's, which may lie inside the source folder. gdb, so,
    # finds the sources when started in the source folder.
    add_compile_options(
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
if(MINGW)
    # GNU ld writes the link time into a PE header unless told not to.
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# SPDX-License-Identifier: MIT
# The Qt 6 Widgets front end, its installation and package, its benchmarks
# and its tests.
find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets)
qt_standard_project_setup()
# moc includes a header by its name under the target's include folders, not
# by a path relative to the build folder, whose depth would reach the
# program's debug information.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
# Each class's meta-object code needs no setting here: its own source file
# includes it at its end (#include "moc_tform1.cpp"), where Qt's headers are
# parsed already, and AUTOMOC then leaves it out of moc's file of all the
# classes, which would parse them once more.
add_subdirectory(qt)
include(Packaging)

option(TSIFRYANKA_BENCHMARKS "Build the benchmarks (scripts/benchmark.sh)" OFF)
if(TSIFRYANKA_BENCHMARKS)
    add_subdirectory(bench)
endif()

if(BUILD_TESTING)
    add_subdirectory(tests/qt)
    # Once is enough: the release builds have no sanitizers.
    if(NOT TSIFRYANKA_SANITIZE)
        add_subdirectory(tests/release)
    endif()
endif()

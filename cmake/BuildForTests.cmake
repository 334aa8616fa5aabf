# SPDX-License-Identifier: MIT
# The fresh_build test (see FreshBuild.cmake): builds the folder, and fails
# when the folder has since been configured without its tests (a build for
# playing into the same folder), whose programs would then be left as old as
# they are. Usage: cmake -DBUILD=FOLDER -P BuildForTests.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BUILD} does not build: no test reads its programs")
endif()
file(STRINGS ${BUILD}/CMakeCache.txt testing REGEX "^BUILD_TESTING:BOOL=")
if(NOT testing STREQUAL "BUILD_TESTING:BOOL=ON")
    message(FATAL_ERROR "${BUILD} was configured without its tests since they were built (${testing}): "
        "their programs are no longer built and may be older than the source. Configure it with "
        "-DBUILD_TESTING=ON, or build for playing into another folder.")
endif()

# SPDX-License-Identifier: MIT
# No test reads a program older than its source. The test fresh_build
# builds this folder (nothing to do when nothing changed since the last
# build) and every other test of the folder needs it as a fixture, so ctest
# runs it first, even for one test chosen with -R; a change that no longer
# builds fails it, and so does a folder configured since without its tests
# (BuildForTests.cmake), and the tests that need it are not run.
#
# One ctest run can read several build folders (the test command's does),
# and a fixture's name holds for every test the run reads: each folder's is
# named after the folder.
set(TSIFRYANKA_FRESH_BUILD fresh_build:${PROJECT_BINARY_DIR})
add_test(NAME fresh_build
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/BuildForTests.cmake)
set_tests_properties(fresh_build PROPERTIES FIXTURES_SETUP ${TSIFRYANKA_FRESH_BUILD} TIMEOUT 1200)
if(EMSCRIPTEN)
    # Debian's emcc finds its JavaScript parser through NODE_PATH.
    set_tests_properties(fresh_build PROPERTIES ENVIRONMENT NODE_PATH=/usr/share/nodejs)
endif()

# Called once in each folder that adds tests, anywhere in its list file: at
# the end of the folder, after the tests' own properties are set, every test
# it added needs the fresh build. A property of a test can be set only in
# its own folder (CMake 3.25), hence one call per folder;
# every_test_needs_a_fresh_build() finds a folder that has none.
function(tests_need_fresh_build)
    get_directory_property(called TSIFRYANKA_NEEDS_FRESH_BUILD)
    if(NOT called)
        cmake_language(DEFER CALL _tests_need_fresh_build)
        set_property(DIRECTORY PROPERTY TSIFRYANKA_NEEDS_FRESH_BUILD TRUE)
    endif()
endfunction()

function(_tests_need_fresh_build)
    get_directory_property(tests TESTS)
    list(REMOVE_ITEM tests fresh_build)
    if(tests)
        set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED ${TSIFRYANKA_FRESH_BUILD})
    endif()
endfunction()

# Called at the end of the top-level list file: every folder with tests
# has called tests_need_fresh_build().
function(every_test_needs_a_fresh_build)
    set(folders ${PROJECT_SOURCE_DIR})
    while(folders)
        list(POP_FRONT folders folder)
        get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
        get_property(marked DIRECTORY ${folder} PROPERTY TSIFRYANKA_NEEDS_FRESH_BUILD)
        if(tests AND NOT marked)
            message(FATAL_ERROR "${folder} adds tests (${tests}) but does not call tests_need_fresh_build()")
        endif()
        get_property(below DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${below})
    endwhile()
endfunction()

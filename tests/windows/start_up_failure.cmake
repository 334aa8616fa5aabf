# SPDX-License-Identifier: MIT
cmake_minimum_required(VERSION 3.25)
# A start-up that fails ends the program with a failure code. Under Wine
# with no X display no window can be made at all: the program's first
# window fails to be created, and the program must say so and end with 1,
# not go on with a window it does not have. (Its box cannot be shown there
# either; the window tests read the error box where it can be.)
# Usage: cmake -DWINE=wine.sh;PREFIX -DEXECUTABLE=Tsifryanka.exe -P start_up_failure.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${WINE} ${EXECUTABLE}
    RESULT_VARIABLE code
    OUTPUT_QUIET ERROR_QUIET
    TIMEOUT 100)
if(NOT code STREQUAL "1")
    message(FATAL_ERROR "with no window to be had the program ended with \"${code}\", not 1")
endif()

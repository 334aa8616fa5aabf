# SPDX-License-Identifier: MIT
# Runs a program (under the emulator that runs this build's programs) and
# writes what it prints to a file: cmake -DCOMMAND=... -DOUTPUT=... -P this.
execute_process(COMMAND ${COMMAND} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "${COMMAND}: ${result}")
endif()

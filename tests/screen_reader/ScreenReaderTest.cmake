# SPDX-License-Identifier: MIT
# add_screen_reader_test(NAME FRONT_END PROGRAM [ARGUMENT...]): a game played
# by ear with Debian's Orca against the program (see game_by_ear.py), labelled
# screen_reader. Only one Orca runs at a time: the tests share the resource
# lock orca, and run.sh waits for /tmp/orca.lock against other runs. The
# game's own limit, 240 s, is run.sh's, from when it has the lock; CTest's
# covers a wait of up to 900 s for the lock besides.
foreach(tool orca openbox flock xdotool Xvfb dbus-run-session)
    find_program(screen_reader_${tool} ${tool})
    if(NOT screen_reader_${tool})
        list(APPEND screen_reader_missing ${tool})
    endif()
endforeach()
foreach(file /usr/lib/speech-dispatcher-modules/sd_dummy /usr/libexec/at-spi-bus-launcher)
    if(NOT EXISTS ${file})
        list(APPEND screen_reader_missing ${file})
    endif()
endforeach()
if(screen_reader_missing)
    message(WARNING "no ${screen_reader_missing}: the screen reader tests are left out")
else()
    set(HAVE_SCREEN_READER TRUE)
endif()

function(add_screen_reader_test name front_end)
    if(HAVE_SCREEN_READER)
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/screen_reader/run.sh ${front_end} ${ARGN})
        set_tests_properties(${name} PROPERTIES LABELS screen_reader RESOURCE_LOCK orca TIMEOUT 1200 COST 400)
    endif()
endfunction()

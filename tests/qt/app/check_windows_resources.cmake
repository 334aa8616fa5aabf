# Compiles the resource script with windres, lists what the result holds and
# checks it: the icon group MAINICON, one 32x32 16-colour icon, and manifest
# number 1 (type 24) naming the common controls 6.0.0.0 and nothing else.
get_filename_component(folder "${SCRIPT}" DIRECTORY)
# windres runs the C preprocessor over the script; the host one serves.
execute_process(COMMAND "${WINDRES}" --preprocessor=cpp --input-format=rc --output-format=res -I "${folder}"
                        -i "${SCRIPT}" -o "${OUTPUT}"
                RESULT_VARIABLE compiled ERROR_VARIABLE errors)
if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${SCRIPT}: ${errors}")
endif()
execute_process(COMMAND "${WINDRES}" --input-format=res --output-format=rc -i "${OUTPUT}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "windres could not list ${OUTPUT}")
endif()
message(STATUS "${listing}")
# The listing cuts long strings into pieces; join them again.
string(REPLACE "\"\n  \"" "" listing "${listing}")

function(expect pattern count what)
    string(REGEX MATCHALL "${pattern}" found "${listing}")
    list(LENGTH found seen)
    if(NOT seen EQUAL count)
        message(FATAL_ERROR "expected ${count} ${what}, found ${seen}")
    endif()
endfunction()

expect("\n[^\n]+ 14 /\\* RT_GROUP_ICON" 1 "icon group")
expect("\n\"MAINICON\" 14 " 1 "icon group named MAINICON")
expect("\n[0-9]+ 3 /\\* RT_ICON" 1 "icon image")
expect("\"\\\\040\\\\040\\\\020\\\\000\", 1, 4," 1 "32 x 32 icon of 16 colours")
expect("\n1 24 /\\* RT_MANIFEST" 1 "manifest, number 1")
expect("LANGUAGE [0-9]+, [0-9]+" 1 "language statement (all resources in one language)")
expect("LANGUAGE 0, 0" 1 "language neutral statement")
expect("standalone=\"\"yes\"\"" 1 "standalone declaration")
expect("<dependency>" 1 "dependency")
expect("name=\"\"Microsoft.Windows.Common-Controls\"\" version=\"\"6.0.0.0\"\"" 1 "common controls 6.0.0.0")
foreach(absent trustInfo requestedExecutionLevel compatibility dpiAware application)
    if(listing MATCHES "<${absent}")
        message(FATAL_ERROR "the manifest has ${absent}, which it should not")
    endif()
endforeach()

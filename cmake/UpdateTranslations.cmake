# Brings the .ts files up to date with the texts marked in the sources, and fails on any warning
# of lupdate's, such as a translator's note it could not attach to a text.
# Run by the update_translations target with LUPDATE, SOURCE_DIR, SOURCES (relative to SOURCE_DIR
# or absolute) and TS_FILES set.
set(sources)
foreach(source IN LISTS SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${SOURCE_DIR}")
    if(source MATCHES "\\.(cpp|h)$" AND EXISTS "${source}")
        list(APPEND sources "${source}")
    endif()
endforeach()
execute_process(
    COMMAND "${LUPDATE}" -no-obsolete -locations none ${sources} -ts ${TS_FILES}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
endif()
# lupdate's progress lines name the .ts files it writes and count the texts; anything else it says
# is a warning.
string(REGEX REPLACE "(^|\n)(Updating '[^\n]*'\\.\\.\\.|    Found [^\n]*|    Kept [^\n]*|    Removed [^\n]*|    Same-text heuristic [^\n]*|    Number heuristic [^\n]*|    Similar-text heuristic [^\n]*)" "" unexpected "${output}${errors}")
string(STRIP "${unexpected}" unexpected)
if(NOT unexpected STREQUAL "")
    message(FATAL_ERROR "lupdate warned:\n${unexpected}")
endif()

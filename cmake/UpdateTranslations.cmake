# Brings the .ts files up to date with the texts marked in the sources, and fails on any warning
# of lupdate's, such as a translator's note it could not attach to a text.
# Run by the update_translations target with LUPDATE, TARGETS (the targets, and the web page, whose
# sources hold texts), <target>_FOLDER and <target>_SOURCES (relative to the folder or absolute)
# for each, TEXT_MACROS (lupdate's -tr-function-alias: the Qt-free code's own marking macros) and
# TS_FILES.
set(sources)
foreach(target IN LISTS TARGETS)
    foreach(source IN LISTS ${target}_SOURCES)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${${target}_FOLDER}")
        if(source MATCHES "\\.(cpp|h|js)$" AND EXISTS "${source}")
            list(APPEND sources "${source}")
        endif()
    endforeach()
endforeach()
execute_process(
    COMMAND "${LUPDATE}" -no-obsolete -locations none -tr-function-alias "${TEXT_MACROS}"
            ${sources} -ts ${TS_FILES}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
message("${output}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
endif()
string(REGEX REPLACE "(^|\n)(Updating '[^\n]*'\\.\\.\\.|    Found [^\n]*|    Kept [^\n]*|    Removed [^\n]*|    Same-text heuristic [^\n]*|    Number heuristic [^\n]*|    Similar-text heuristic [^\n]*)" "" unexpected "${output}${errors}")
string(STRIP "${unexpected}" unexpected)
if(NOT unexpected STREQUAL "")
    message(FATAL_ERROR "lupdate warned:\n${unexpected}")
endif()

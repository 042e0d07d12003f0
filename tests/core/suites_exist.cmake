# Every suite of a list is in a GoogleTest program: a suite chosen by name that was renamed or
# removed would otherwise drop its cases from a selection without a word.
# Usage: cmake -DPROGRAM=path/core_tests -DSUITES=Suite1,Suite2,... -P suites_exist.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE listing)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests: exit ${result}:\n${listing}")
endif()
string(REPLACE "," ";" suites "${SUITES}")
set(missing "")
foreach(suite IN LISTS suites)
    # The listing names a suite at the start of a line, followed by a full stop.
    string(REGEX MATCH "(^|\n)${suite}\\." found "${listing}")
    if(NOT found)
        list(APPEND missing ${suite})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "No such suite in ${PROGRAM}: ${missing}")
endif()

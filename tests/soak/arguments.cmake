# The soak tool's arguments: --help gives the usage line and status 0; a bad argument gives the
# usage line and status 2, never an uncaught exception; a small good run ends with 0.
# Usage: cmake -DPROGRAM=path/random_learner_soak -P arguments.cmake
set(usage "usage: random_learner_soak")
# Each case: the status expected, then the arguments joined by "|".
set(cases
    "0:--help" "0:3|-h"
    "2:abc" "2:12x" "2:-5" "2:0" "2: 7" "2:99999999999999999999999"
    "2:10|-1" "2:10|4294967296" "2:10|1|0" "2:10|4294967295|2" "2:10|1|1|1")
foreach(case IN LISTS cases)
    string(REGEX MATCH "^([0-9]+):(.*)$" parts "${case}")
    set(expected ${CMAKE_MATCH_1})
    string(REPLACE "|" ";" arguments "${CMAKE_MATCH_2}")
    execute_process(COMMAND "${PROGRAM}" ${arguments}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 20)
    if(NOT result STREQUAL expected)
        message(FATAL_ERROR "random_learner_soak ${arguments}: exit ${result}, expected "
                            "${expected}:\n${output}")
    endif()
    string(FIND "${output}" "${usage}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "random_learner_soak ${arguments}: no usage line:\n${output}")
    endif()
endforeach()

execute_process(COMMAND "${PROGRAM}" 50 7 2
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT output MATCHES "actions, 0 failures")
    message(FATAL_ERROR "random_learner_soak 50 7 2: exit ${result}:\n${output}")
endif()

# Starts the program without a reachable display: it must say so in Bulgarian and English and end
# with status 1, not abort with a core dump.
# Usage: cmake -DPROGRAM=path/miv -P no_display.cmake
foreach(display "" ":987")
    if(display STREQUAL "")
        set(environment --unset=DISPLAY)
    else()
        set(environment DISPLAY=${display})
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${environment} --unset=WAYLAND_DISPLAY
                --unset=QT_QPA_PLATFORM "${PROGRAM}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 20)
    if(NOT result STREQUAL "1")
        message(FATAL_ERROR "DISPLAY='${display}': exit ${result}, expected 1:\n${output}")
    endif()
    foreach(words "Няма графичен дисплей" "No graphical display: start the program from a desktop session")
        string(FIND "${output}" "${words}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "DISPLAY='${display}': no \"${words}\" in:\n${output}")
        endif()
    endforeach()
    string(FIND "${output}" "Reinstalling" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "DISPLAY='${display}': Qt's own message came through:\n${output}")
    endif()
endforeach()

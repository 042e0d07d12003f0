# Starts the program without a reachable display: it must say so in the locale's language
# (Bulgarian under a Bulgarian locale, English otherwise) and end with status 1, not abort with a
# core dump.
# Usage: cmake -DPROGRAM=path/miv -P no_display.cmake
set(words_C "No graphical display: start the program from a desktop session.")
set(words_bg_BG.UTF-8 "Няма графичен дисплей: стартирайте програмата от графична сесия.")
foreach(display "" ":987")
    if(display STREQUAL "")
        set(environment --unset=DISPLAY)
    else()
        set(environment DISPLAY=${display})
    endif()
    foreach(lang C bg_BG.UTF-8)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env ${environment} --unset=WAYLAND_DISPLAY
                    --unset=QT_QPA_PLATFORM --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES
                    LANG=${lang} "${PROGRAM}"
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 20)
        if(NOT result STREQUAL "1")
            message(FATAL_ERROR "DISPLAY='${display}' LANG=${lang}: exit ${result}, expected 1:\n"
                                "${output}")
        endif()
        string(FIND "${output}" "${words_${lang}}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "DISPLAY='${display}' LANG=${lang}: no \"${words_${lang}}\" in:\n"
                                "${output}")
        endif()
        string(FIND "${output}" "Reinstalling" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "DISPLAY='${display}': Qt's own message came through:\n${output}")
        endif()
    endforeach()
endforeach()

# The session wrapper on a machine without one of the session's tools: it must end with the skip
# status CTest knows (77) and name the missing tool, before it starts anything.
# Usage: cmake -DWRAPPER=path/run_in_session.sh -DWORK=scratch/folder -P skips_without_tools.cmake
set(tools Xvfb xfwm4 xprop dbus-run-session)
find_program(BASH bash REQUIRED)
foreach(missing IN LISTS tools)
    # A PATH of bash and every session tool but the missing one.
    set(bin "${WORK}/without_${missing}")
    file(REMOVE_RECURSE "${bin}")
    file(MAKE_DIRECTORY "${bin}")
    file(CREATE_LINK "${BASH}" "${bin}/bash" SYMBOLIC)
    foreach(tool IN LISTS tools)
        if(NOT tool STREQUAL missing)
            file(WRITE "${bin}/${tool}" "#!${BASH}\nexit 0\n")
            file(CHMOD "${bin}/${tool}" PERMISSIONS OWNER_READ OWNER_EXECUTE)
        endif()
    endforeach()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env PATH=${bin} "${WRAPPER}" "${bin}/never_run"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 20)
    if(NOT result STREQUAL "77")
        message(FATAL_ERROR "Without ${missing}: exit ${result}, expected 77 (skipped):\n${output}")
    endif()
    string(FIND "${output}" "${missing} is not installed: skipped" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Without ${missing}: the message does not name it:\n${output}")
    endif()
endforeach()

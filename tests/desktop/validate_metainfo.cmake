# Installs a build tree into an empty prefix and validates what it installed with appstreamcli
# validate-tree: the AppStream metainfo itself (pedantic hints included) and that its launchable
# names the desktop entry as installed. Any issue fails.
# --no-net: the check must not depend on the home page and screenshot being reachable from here.
# Usage: cmake -DVALIDATE=appstreamcli -DBUILD_DIR=... -DPREFIX=... -P validate_metainfo.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (exit ${result}):\n${output}")
endif()
if(NOT EXISTS "${PREFIX}/share/metainfo")
    message(FATAL_ERROR "No metainfo installed under ${PREFIX}/share/metainfo")
endif()
execute_process(COMMAND "${VALIDATE}" validate-tree --no-net --pedantic "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n) *[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate-tree ${PREFIX} (exit ${result}):\n${output}")
endif()
file(REMOVE_RECURSE "${PREFIX}")

# Validates AppStream metainfo with appstreamcli, pedantic hints included; any issue fails.
# --no-net: the check must not depend on the home page and screenshot being reachable from here.
# Usage: cmake -DVALIDATE=appstreamcli -DMETAINFO=path/ID.metainfo.xml -P validate_metainfo.cmake
execute_process(COMMAND "${VALIDATE}" validate --no-net --pedantic "${METAINFO}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[EWIP]: ")
    message(FATAL_ERROR "appstreamcli validate ${METAINFO} (exit ${result}):\n${output}")
endif()

# Validates a desktop entry with desktop-file-validate; any error, warning or hint fails.
# Usage: cmake -DVALIDATE=desktop-file-validate -DENTRY=path/miv.desktop -P validate_entry.cmake
execute_process(COMMAND "${VALIDATE}" "${ENTRY}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${ENTRY} (exit ${result}):\n${output}")
endif()

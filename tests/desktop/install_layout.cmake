# Installs a build tree into an empty prefix and checks that exactly the program, its desktop
# entry and its two icons land there, at the places desktops look for them.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P install_layout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (exit ${result}):\n${output}")
endif()

set(expected
    bin/miv
    share/applications/miv.desktop
    share/icons/hicolor/32x32/apps/miv.png
    share/icons/hicolor/scalable/apps/miv.svg)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "Installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
file(REMOVE_RECURSE "${PREFIX}")

# Installs a build tree into an empty prefix and checks that exactly the program (its launcher,
# its player and the module that reads packed tests), its desktop entry, its icons, the test
# file's media type and icon, its AppStream metainfo, its manual pages, its Bulgarian message
# catalogue and its copyright and changelog land there, at the places desktops, gettext and Debian look for them, and that each
# theme icon has the size its folder names; and that the installed program checks a packed test
# with its own module, found relative to its own folder.
# Usage: cmake -DBUILD_DIR=... -DLIBEXECDIR=... -DMODULE_DIR=... -DPACKED_TEST=... -DPREFIX=...
#        -P install_layout.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (exit ${result}):\n${output}")
endif()

set(icon_sizes 16 22 24 32 48 64 128 256)
set(expected
    bin/miv
    ${LIBEXECDIR}/miv/miv-player
    ${MODULE_DIR}/zip_archive.so
    share/applications/io.github.miv_bilki.miv.desktop
    share/applications/io.github.miv_bilki.miv.editor.desktop
    share/doc/miv-bilki/changelog.gz
    share/doc/miv-bilki/copyright)
foreach(size ${icon_sizes})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/miv.png
                         share/icons/hicolor/${size}x${size}/mimetypes/application-x-miv-test.png)
endforeach()
list(APPEND expected
    share/icons/hicolor/scalable/apps/miv.svg
    share/icons/hicolor/scalable/mimetypes/application-x-miv-test.svg
    share/locale/bg/LC_MESSAGES/miv.mo
    share/mime/packages/miv-bilki.xml
    share/man/bg/man1/miv.1.gz
    share/man/man1/miv.1.gz
    share/metainfo/io.github.miv_bilki.miv.metainfo.xml)
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${PREFIX}" "${PREFIX}/*")
list(SORT installed)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "Installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# A PNG's width and height are the two big-endian 32-bit numbers at bytes 16 to 23 (IHDR).
foreach(icon_path IN LISTS expected)
    if(NOT icon_path MATCHES "^share/icons/hicolor/([0-9]+)x[0-9]+/")
        continue()
    endif()
    set(size ${CMAKE_MATCH_1})
    set(icon "${PREFIX}/${icon_path}")
    file(READ "${icon}" header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 16 dimensions)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${icon} is not a PNG")
    endif()
    string(SUBSTRING "${dimensions}" 0 8 width)
    string(SUBSTRING "${dimensions}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${icon} is ${width} x ${height}, its folder says ${size} x ${size}")
    endif()
endforeach()

# Manual pages and changelog are gzip files (magic 1f 8b) without a stored name or time stamp
# (flags byte 3 and the time at bytes 4 to 7 all zero), as `gzip -n` writes them.
foreach(doc share/man/man1/miv.1.gz share/man/bg/man1/miv.1.gz share/doc/miv-bilki/changelog.gz)
    file(READ "${PREFIX}/${doc}" header LIMIT 8 HEX)
    if(NOT header MATCHES "^1f8b080000000000")
        message(FATAL_ERROR "${doc} is not gzip -n output (header ${header})")
    endif()
endforeach()
# The installed launcher, away from the build tree, reads a packed test: the module it loads is
# the installed one (the build tree's lies beside the build's programs only).
execute_process(COMMAND "${PREFIX}/bin/miv" --check "${PACKED_TEST}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR
            "the installed miv --check ${PACKED_TEST} failed (exit ${result}):\n${output}")
endif()
file(REMOVE "${PREFIX}/${MODULE_DIR}/zip_archive.so")
execute_process(COMMAND "${PREFIX}/bin/miv" --check "${PACKED_TEST}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 1 OR NOT output MATCHES "the part of the program that unpacks them")
    message(FATAL_ERROR "without its module, the installed miv --check ${PACKED_TEST} gave "
                        "(exit ${result}):\n${output}")
endif()
file(REMOVE_RECURSE "${PREFIX}")

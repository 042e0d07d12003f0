# The program as a desktop program: the install rules (program, desktop entry, icons, AppStream
# metainfo, manual pages, copyright and changelog) and the Debian package made by `cpack -G DEB`.

# The id software centres know the program by (AppStream wants reverse-DNS): the installed names
# of the desktop entry and the metainfo (MIV_APP_ID, with MIV_PROGRAM and MIV_PACKAGE set at the
# top of the build). The home page is the one the package and metainfo give.
set(MIV_HOMEPAGE "https://github.com/miv-bilki/miv")

# Debian's hardening for the program as released (the option HARDENING).
if(HARDENING)
    foreach(target miv_core miv_qt miv miv_player miv_zip_archive_code)
        # -U first: some compilers (Ubuntu's) already define it, and a redefinition warns.
        target_compile_options(${target} PRIVATE -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2
                                                 -fstack-protector-strong)
    endforeach()
    target_link_options(miv PRIVATE -Wl,-z,relro,-z,now)
    target_link_options(miv_player PRIVATE -Wl,-z,relro,-z,now)
    target_link_options(miv_zip_archive PRIVATE -Wl,-z,relro,-z,now)
endif()

include(GNUInstallDirs)
install(TARGETS miv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS miv_player RUNTIME DESTINATION ${MIV_PLAYER_INSTALL_DIR})
# The archive module, a private library: the programs find it relative to their own folder.
install(TARGETS miv_zip_archive LIBRARY DESTINATION ${MIV_MODULE_INSTALL_DIR})
# A stripping install (`cmake --install --strip`, CPack) also drops the compilers' version
# strings, which strip keeps and the program never reads.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(file \"${CMAKE_INSTALL_BINDIR}/${MIV_PROGRAM}\"
                     \"${MIV_PLAYER_INSTALL_DIR}/${MIV_PLAYER_FILE}\"
                     \"${MIV_MODULE_INSTALL_DIR}/zip_archive.so\")
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                RESULT_VARIABLE result)
            if(NOT result EQUAL 0)
                message(FATAL_ERROR \"objcopy --remove-section=.comment failed on \${file}\")
            endif()
        endforeach()
    endif()")
install(FILES assets/miv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${MIV_APP_ID}.desktop)
# The editor's entry: the teacher's own item in the menu, and "Open with" on a test file.
install(FILES assets/miv-editor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${MIV_APP_ID}.editor.desktop)
install(FILES assets/${MIV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# 32 x 32 is the 16-colour picture of the window icon; the other sizes are full colour. The icon
# takes the program's name.
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES assets/icons/miv-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${MIV_PROGRAM}.png)
endforeach()
install(FILES assets/icons/miv.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MIV_PROGRAM}.svg)
# The test file's media type (application/x-miv-test, a glob and the magic of its content) and
# its icon, a sheet with the program's leaf.
install(FILES assets/mime/x-miv-test.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${MIV_PACKAGE}.xml)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES assets/icons/application-x-miv-test-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
            RENAME application-x-miv-test.png)
endforeach()
install(FILES assets/icons/application-x-miv-test.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)

# The manual pages (English, Bulgarian) and the Debian changelog, compressed as Debian wants
# them: gzip -9, without the file name and time stamp, so that every build gives the same bytes.
find_program(GZIP gzip REQUIRED)
set(compressed_docs "")
foreach(doc man/miv.1 man/bg/miv.1 debian/changelog)
    set(copy "${PROJECT_BINARY_DIR}/package_docs/${doc}")
    set(original "${PROJECT_SOURCE_DIR}/assets/${doc}")
    add_custom_command(OUTPUT "${copy}.gz"
                       COMMAND ${CMAKE_COMMAND} -E copy "${original}" "${copy}"
                       COMMAND ${GZIP} -9nf "${copy}"
                       DEPENDS "${original}" VERBATIM)
    list(APPEND compressed_docs "${copy}.gz")
endforeach()
add_custom_target(package_docs ALL DEPENDS ${compressed_docs})
install(FILES "${PROJECT_BINARY_DIR}/package_docs/man/miv.1.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${PROJECT_BINARY_DIR}/package_docs/man/bg/miv.1.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/bg/man1)
# A package without a Debian revision is native: its Debian changelog is changelog.gz.
install(FILES assets/debian/copyright "${PROJECT_BINARY_DIR}/package_docs/debian/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${MIV_PACKAGE})

set(CPACK_PACKAGE_NAME "${MIV_PACKAGE}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "MIV developers")
set(CPACK_PACKAGE_CONTACT "MIV developers <miv-bilki@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${MIV_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MIV_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "player of matching tests in Bulgarian, one about medicinal plants built in")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "MIV is a small learning program that plays matching tests in Bulgarian: the
learner pairs the items of two lists, grades the test and reads explanations.
Its built-in test pairs 23 Bulgarian names of medicinal plants with their
Latin names and shows a picture of each plant. A teacher writes a test of
their own as a folder, checks it and packs it into one test file with the
program (miv --check, miv --pack); the learners open the file with a double
click.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Optional extras: Qt's Wayland platform plugin (without it a Wayland-only session cannot open the
# window) and Qt's own translations (the Bulgarian texts of the toolkit's menus and buttons).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# The Qt 6 libraries, with the versions dpkg-shlibdeps finds (by name where it is missing), the
# platform plugins that open a window on the desktop (only recommended by the Qt libraries), and
# the font with the metrics of "Times New Roman" and the Cyrillic letters.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # libzip's comes from the archive module, which dpkg-shlibdeps reads like the programs.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6, libqt6gui6, libqt6core6, qt6-qpa-plugins, fonts-liberation2, libzip4")
endif()
set(CPACK_STRIP_FILES ON)
# The values are written to CPack's configuration escaped, so that a caption with a quote or a
# backslash reaches the package as it is written.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)

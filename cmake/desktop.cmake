# The program as a desktop program: the install rules (program, desktop entry, icons) and the
# Debian package made by `cpack -G DEB`.

include(GNUInstallDirs)
install(TARGETS miv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/miv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icons/miv-32.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME miv.png)
install(FILES assets/icons/miv.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME "miv-bilki")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "MIV developers")
set(CPACK_PACKAGE_CONTACT "MIV developers <dev@miv-uchebni.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "matching test about medicinal plants (in Bulgarian)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "MIV is a small learning program: the learner pairs 23 Bulgarian names of
medicinal plants with their Latin names, grades the test, reads explanations
and sees a picture of each plant. Everything is built in: no files, no network.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Qt 6 libraries, with the versions dpkg-shlibdeps finds (by name where it is missing), the
# platform plugins that open a window on the desktop (only recommended by the Qt libraries), and
# the font with the metrics of "Times New Roman" and the Cyrillic letters.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6, libqt6gui6, libqt6core6, qt6-qpa-plugins, fonts-liberation2")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)

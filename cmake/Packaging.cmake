# What `cmake --install` puts where, and the Debian package CPack builds from it.
#   bin/kestrun, bin/hueb              the programs (kestrun finds hueb beside itself, then on PATH)
#   share/kestrun/                      the shipped lists, templates for a new user's folder
#   share/applications, share/metainfo  menu entries and the software-centre description
#   share/icons/hicolor/...             SVG and PNG icons
#   share/man/man1                      one page per program
#   share/doc/kestrun                   copyright and changelog (Debian needs both)

set(KESTRUN_PACKAGE_CONTACT "Kestrun developers <${KESTRUN_EMAIL}>"
    CACHE STRING "Maintainer of the Debian package and author of its changelog entry")
set(_dist ${CMAKE_SOURCE_DIR}/dist/linux)
set(_gen ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS kestrun hueb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/servlist.txt ${CMAKE_SOURCE_DIR}/data/rsslist.txt
              ${CMAKE_SOURCE_DIR}/data/notes.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kestrun)
install(FILES ${_dist}/org.kestrun.Kestrun.desktop ${_dist}/org.kestrun.Hueb.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_dist}/org.kestrun.Kestrun.metainfo.xml ${_gen}/org.kestrun.Kestrun.metainfo.xml @ONLY)
install(FILES ${_gen}/org.kestrun.Kestrun.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(_icon kestrun hueb)
    install(FILES ${_dist}/icons/${_icon}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(_size 16 24 32 48 64 128 256)
        install(FILES ${_dist}/icons/${_icon}-${_size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps
                RENAME ${_icon}.png)
    endforeach()
endforeach()

# Man pages and the Debian changelog, compressed the way Debian wants them (-n: no time stamp, so
# the package is reproducible).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(_compressed)
foreach(_page kestrun hueb)
    configure_file(${_dist}/${_page}.1.in ${_gen}/${_page}.1 @ONLY)
    add_custom_command(OUTPUT ${_gen}/${_page}.1.gz
        COMMAND ${GZIP_PROGRAM} -9nkf ${_gen}/${_page}.1
        DEPENDS ${_gen}/${_page}.1 VERBATIM)
    list(APPEND _compressed ${_gen}/${_page}.1.gz)
    install(FILES ${_gen}/${_page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The release's date, the same as in the metainfo; fixed so that every build makes the same package.
set(_changelog_date "Tue, 15 Dec 2026 12:00:00 +0000")
string(CONCAT _changelog
    "kestrun (${PROJECT_VERSION}-1) unstable; urgency=medium\n\n"
    "  * Release ${PROJECT_VERSION}.\n\n"
    " -- ${KESTRUN_PACKAGE_CONTACT}  ${_changelog_date}\n")
file(CONFIGURE OUTPUT ${_gen}/changelog.Debian CONTENT "${_changelog}")
add_custom_command(OUTPUT ${_gen}/changelog.Debian.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${_gen}/changelog.Debian
    DEPENDS ${_gen}/changelog.Debian VERBATIM)
list(APPEND _compressed ${_gen}/changelog.Debian.gz)
add_custom_target(kestrun_packaging_files ALL DEPENDS ${_compressed})
configure_file(${_dist}/copyright ${_gen}/copyright @ONLY)
install(FILES ${_gen}/copyright ${_gen}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrun)

set(CPACK_PACKAGE_NAME kestrun)
set(CPACK_PACKAGE_VENDOR "Kestrun developers")
set(CPACK_PACKAGE_CONTACT "${KESTRUN_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion sidebar for the game Varnok")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrun stands at the right edge of the screen beside the game Varnok.\n"
    "It keeps favourite servers, asks a server how full it is and joins it when\n"
    "a place is free, edits the game's settings and taunts, plays demos, shows\n"
    "news headlines and keeps a notepad. Huebrush edits the player colours.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# A companion to a game, not a game: Debian's games section expects programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KESTRUN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its display plugin, the SQLite driver of the favourites' history and its own translations
# (standard buttons, the line edit's menu) at run time, out of sight of shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

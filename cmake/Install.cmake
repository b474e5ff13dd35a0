# What `cmake --install` puts under any prefix, and what cpack packs into the .deb: the program,
# the assets it finds relative to itself, the desktop entry, the icons at the usual sizes and the
# AppStream metadata. The id names the entry, the icons, the metadata and the window's class.
set(TOVREL_APP_ID com.zorvlib.tovrel)

install(TARGETS tovrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The generators' manifests and stamps stay in the source tree; the icons go where desktops look.
install(DIRECTORY ${TOVREL_ASSETS_DIR}/ DESTINATION ${TOVREL_INSTALL_ASSETS_DIR}
        PATTERN manifest EXCLUDE PATTERN .stamps EXCLUDE PATTERN hicolor EXCLUDE)
install(DIRECTORY ${TOVREL_ASSETS_DIR}/icon/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${TOVREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/${TOVREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovrel)
set(CPACK_PACKAGE_VENDOR "Zorvlib")
set(CPACK_PACKAGE_CONTACT "Zorvlib <tovrel@zorvlib.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korean OX-quiz survival game")
set(CPACK_PACKAGE_DESCRIPTION
    "Your character stands in a room among 100 contestants; each quiz shows a question and two
answers, and everyone runs to a side before the countdown ends. The last survivor wins.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zorvlib.com/tovrel")
# The libraries the program links are found by dpkg-shlibdeps, as Debian's own packages do.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# Installs the game like a desktop game: the binary out of the PATH, its assets in a data folder,
# a launcher named zymora on the PATH that starts the binary in that folder, the desktop entry,
# the icons and the AppStream metadata. CPack turns the same into a .deb.
include(GNUInstallDirs)

set(ZYMORA_DATA_DIR "${CMAKE_INSTALL_DATADIR}/zymora")
set(ZYMORA_GAME_DIR "${CMAKE_INSTALL_LIBEXECDIR}/zymora")

# The launcher's way to the data and to the game, relative to where it lies itself.
file(RELATIVE_PATH ZYMORA_LAUNCHER_TO_DATA "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${ZYMORA_DATA_DIR}")
file(RELATIVE_PATH ZYMORA_LAUNCHER_TO_GAME "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_PREFIX}/${ZYMORA_GAME_DIR}/zymora")
configure_file(desktop/zymora.in "${CMAKE_BINARY_DIR}/launcher/zymora" @ONLY)

install(TARGETS zymora RUNTIME DESTINATION "${ZYMORA_GAME_DIR}")
install(PROGRAMS "${CMAKE_BINARY_DIR}/launcher/zymora" DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY img font song DESTINATION "${ZYMORA_DATA_DIR}")
install(FILES desktop/zymora.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES desktop/io.github.zymora.Zymora.metainfo.xml
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES img/icon.png DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps"
        RENAME zymora.png)
install(FILES desktop/zymora-256.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps" RENAME zymora.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zymora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Zymora")
set(CPACK_PACKAGE_CONTACT
    "Zymora maintainers <maintainers@users.noreply.c-seed-11d0e982.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time game about a colony of living cells")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer a colony of living cells with the mouse, pay ATP for every move, feed the cells glucose
and lipids, divide them, and win by swarming the boss with twenty cells at once.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The run-time libraries the binary links, as dpkg-shlibdeps finds them: SFML's, OpenAL's and the
# C and C++ runtimes; nothing of the test tools, which no installed file uses.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

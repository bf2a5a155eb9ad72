# Installs the game like a desktop game: the binary out of the PATH, its assets in a data folder,
# a launcher named zymora that starts the binary in that folder, the desktop entry, the icons, the
# AppStream metadata, the manual page and the package's documents. CPack turns the same into a
# .deb; built with ZYMORA_BIN_DIR=games and ZYMORA_DATA_DIR=share/games/zymora, it has the places
# Debian gives games.
include(GNUInstallDirs)

set(ZYMORA_BIN_DIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING
    "Where the zymora launcher goes, under the prefix (Debian puts games in games)")
set(ZYMORA_DATA_DIR "${CMAKE_INSTALL_DATADIR}/zymora" CACHE STRING
    "Where the game's images, font and sounds go, under the prefix (Debian: share/games/zymora)")
set(ZYMORA_GAME_DIR "${CMAKE_INSTALL_LIBEXECDIR}/zymora")
set(ZYMORA_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/zymora")

# The launcher's way to the data and to the game, relative to where it lies itself.
file(RELATIVE_PATH ZYMORA_LAUNCHER_TO_DATA "${CMAKE_INSTALL_PREFIX}/${ZYMORA_BIN_DIR}"
     "${CMAKE_INSTALL_PREFIX}/${ZYMORA_DATA_DIR}")
file(RELATIVE_PATH ZYMORA_LAUNCHER_TO_GAME "${CMAKE_INSTALL_PREFIX}/${ZYMORA_BIN_DIR}"
     "${CMAKE_INSTALL_PREFIX}/${ZYMORA_GAME_DIR}/zymora")
configure_file(desktop/zymora.in "${CMAKE_BINARY_DIR}/launcher/zymora" @ONLY)

# The changelog and the manual page go compressed, without a time stamp, as Debian wants them.
set(ZYMORA_COMPRESSED_DOCS "${CMAKE_BINARY_DIR}/doc/changelog.gz" "${CMAKE_BINARY_DIR}/doc/zymora.6.gz")
add_custom_command(
  OUTPUT ${ZYMORA_COMPRESSED_DOCS}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/doc"
  COMMAND gzip -9n -c "${PROJECT_SOURCE_DIR}/desktop/changelog" > "${CMAKE_BINARY_DIR}/doc/changelog.gz"
  COMMAND gzip -9n -c "${PROJECT_SOURCE_DIR}/desktop/zymora.6" > "${CMAKE_BINARY_DIR}/doc/zymora.6.gz"
  DEPENDS desktop/changelog desktop/zymora.6
  VERBATIM)
add_custom_target(compressed_docs ALL DEPENDS ${ZYMORA_COMPRESSED_DOCS})

install(TARGETS zymora RUNTIME DESTINATION "${ZYMORA_GAME_DIR}")
install(PROGRAMS "${CMAKE_BINARY_DIR}/launcher/zymora" DESTINATION "${ZYMORA_BIN_DIR}")
install(DIRECTORY img font song demo DESTINATION "${ZYMORA_DATA_DIR}")
install(FILES desktop/zymora.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES desktop/io.github.zymora.Zymora.metainfo.xml
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES img/icon.png DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps"
        RENAME zymora.png)
install(FILES desktop/zymora-256.png
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps" RENAME zymora.png)
install(FILES desktop/copyright "${CMAKE_BINARY_DIR}/doc/changelog.gz"
        DESTINATION "${ZYMORA_DOC_DIR}")
install(FILES "${CMAKE_BINARY_DIR}/doc/zymora.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zymora)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Zymora")
set(CPACK_PACKAGE_CONTACT
    "Zymora maintainers <maintainers@users.noreply.c-seed-11d0e982.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time game about a colony of living cells")
# Lines within 80 columns: dpkg shows them as they stand.
set(CPACK_PACKAGE_DESCRIPTION
    "Steer a colony of living cells with the mouse, pay ATP for every move,
feed the cells glucose and lipids, divide them, and win by swarming the
boss with twenty cells at once.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The run-time libraries the binary links, as dpkg-shlibdeps finds them: SFML's, OpenAL's and the
# C and C++ runtimes; nothing of the test tools, which no installed file uses.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The same bytes on every build: the package's times are the changelog's release time.
set(CPACK_ZYMORA_CHANGELOG "${PROJECT_SOURCE_DIR}/desktop/changelog")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/CPackProjectConfig.cmake")
include(CPack)

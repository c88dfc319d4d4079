# What `cmake --install` puts where, and the packages CPack makes of it: on Windows a ZIP with the
# .exe, the README and the licence at its root; elsewhere a Debian package (ENTFERNUNGEN_DEB, built
# by `make package` in a folder of its own) with the man page and the changelog gzipped and the
# copyright file where Debian wants them.
option(ENTFERNUNGEN_DEB "Install as a Debian package lays out its files" OFF)

include(GNUInstallDirs)
if(WIN32)
  install(TARGETS entfernungen RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
elseif(ENTFERNUNGEN_DEB)
  install(TARGETS entfernungen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/entfernungen)
  configure_file(packaging/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
  # -n keeps the file's name and time out of the archive, so the same input gives the same bytes.
  add_custom_command(OUTPUT entfernungen.1.gz changelog.gz
    COMMAND gzip -9n -c entfernungen.1 > entfernungen.1.gz
    COMMAND gzip -9n -c changelog > changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/entfernungen.1 ${PROJECT_BINARY_DIR}/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  add_custom_target(debian_documents ALL
    DEPENDS ${PROJECT_BINARY_DIR}/entfernungen.1.gz ${PROJECT_BINARY_DIR}/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/entfernungen.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${PROJECT_BINARY_DIR}/changelog.gz packaging/copyright DESTINATION ${doc_dir})
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
else()
  install(TARGETS entfernungen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/entfernungen.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME entfernungen)
set(CPACK_PACKAGE_VENDOR "die Entwickler von entfernungen")
set(CPACK_PACKAGE_CONTACT "Die Entwickler von entfernungen <entfernungen@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "distances of the stars and planets, and light travel times")
set(CPACK_PACKAGE_DESCRIPTION
  "A small menu-driven console program with German texts that gives an idea
of the distances of the celestial bodies around us: the distances of 24
bright stars, the distances within the solar system with the time light
needs for them, and conversions between kilometres and light-seconds up
to light-years.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
include(CPack)

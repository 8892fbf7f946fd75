# A Debian package of the installed program: `make package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME traven)
set(CPACK_PACKAGE_VERSION ${TRAVEN_DISPLAY_VERSION})
set(CPACK_PACKAGE_CONTACT "TRAVEN developers <traven@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "click the jumping button as often as you can in 30 seconds")
set(CPACK_PACKAGE_DESCRIPTION
    "A small game of speed with its texts in Greek: the window that holds the button jumps to a random place on the screen at every click.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links to, as dpkg-shlibdeps finds them, and the
# font that shows its Greek captions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)

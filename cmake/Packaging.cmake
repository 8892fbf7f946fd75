# SPDX-FileCopyrightText: 2026 The TRAVEN developers
#
# SPDX-License-Identifier: MIT

# A Debian package of the installed program: `make package`, which configures
# a build of its own with Debian's layout for games (the executable in
# /usr/games) and Debian's build flags.
set(TRAVEN_PACKAGE_MAINTAINER "The TRAVEN developers <traven@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME traven)
# A build for a numbered Debian release carries what scripts/build-package.sh
# passes from scripts/release-suffix.sh ("~bpo12+1" on Debian 12), so that
# upgrading Debian upgrades the game too.
set(TRAVEN_PACKAGE_VERSION_SUFFIX "" CACHE STRING
    "What the package's version carries after the release's, for the Debian release it is built for")
set(CPACK_PACKAGE_VERSION ${TRAVEN_DISPLAY_VERSION}${TRAVEN_PACKAGE_VERSION_SUFFIX})
set(CPACK_PACKAGE_CONTACT "${TRAVEN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "speed-clicking game with a window that jumps at every click")
# CPack puts each line of the description on a line of its own in the
# control file; Debian wants them within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A small game of speed with its texts in Greek: you have 30 seconds to click\n"
    "one button as often as you can, while the window that holds it jumps to a\n"
    "random place on the screen at every click. At the end a second window tells\n"
    "you how many clicks you made.\n"
    "\n"
    "It needs an X11 desktop, or a Wayland one with XWayland.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links to, as dpkg-shlibdeps finds them, and the
# font that shows its Greek captions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)

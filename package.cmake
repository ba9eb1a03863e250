# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package of what `make install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME divlan)
set(CPACK_PACKAGE_VENDOR "divlan maintainers")
set(CPACK_PACKAGE_CONTACT "divlan maintainers <dev@divlan.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "minefield puzzle for one player")
set(CPACK_PACKAGE_DESCRIPTION
    "Type the size of a square board and a number of mines, press Start and
uncover the cells one by one. A cell shows how many mines lie among its
eight neighbours. Uncovering a mine ends the game.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time; no library names them:
# X11's is in qt6-qpa-plugins, Wayland's in qt6-wayland, without which the
# game runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)

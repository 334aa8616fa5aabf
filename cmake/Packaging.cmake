# SPDX-License-Identifier: MIT
# A Debian package of what `cmake --install` puts in place: `cpack -G DEB`.
set(CPACK_PACKAGE_NAME tsifryanka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tsifryanka developers")
set(CPACK_PACKAGE_CONTACT "Tsifryanka developers <developers@tsifryanka.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number guessing game in Russian: digits that all differ")
# The lines of a package's description are at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "The computer thinks of a number whose decimal digits all differ; each
guess is answered with how many of its digits occur in the secret and how
many of those stand in their place. Six levels, from two-digit to seven-digit
numbers. The game speaks Russian and plays with the mouse or the keyboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tsifryanka.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt libraries it links, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)

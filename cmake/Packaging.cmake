# A Debian package of what `cmake --install` puts in place: `cpack -G DEB`.
set(CPACK_PACKAGE_NAME tsifryanka)
set(CPACK_PACKAGE_VENDOR "Tsifryanka developers")
set(CPACK_PACKAGE_CONTACT "Tsifryanka developers <developers@tsifryanka.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Number guessing game in Russian: digits that all differ")
set(CPACK_PACKAGE_DESCRIPTION
    "The computer thinks of a number whose decimal digits all differ; each guess is answered\
 with how many of its digits occur in the secret and how many stand in their place.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt libraries it links, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The Debian package: `cpack -G DEB` in the release build folder makes it from the install rules.
set(CPACK_PACKAGE_NAME pretend-surgery)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tessaran")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's game of four pretend operations")
set(CPACK_PACKAGE_CONTACT "Pretend Surgery developers <pretend-surgery@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound mixer is loaded at run time, so the library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libsdl2-mixer-2.0-0")
set(CPACK_PACKAGE_DESCRIPTION
    "A child performs two heart operations, a stomach operation and a leg operation on a cartoon patient by dragging tools from a panel onto the body.")
# The pictures and sounds are compressed already: gzip packs them as small as xz, far sooner.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)

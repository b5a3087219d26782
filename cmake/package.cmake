# The Debian package: `cpack -G DEB` in the release build folder makes it from the install rules.
set(CPACK_PACKAGE_NAME pretend-surgery)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tessaran")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "children's game of four pretend operations")
# The maker the app id (com.tessaran.pretendsurgery) names; someone packaging the game for
# their own machines puts their name here instead.
set(PS_MAINTAINER "Tessaran <pretendsurgery@tessaran.com>"
    CACHE STRING "The Debian package's maintainer: Name <address>")
set(CPACK_PACKAGE_CONTACT "${PS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PS_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound mixer is loaded at run time, so the library scan does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libsdl2-mixer-2.0-0")
# The store pages open in the browser through xdg-open; without it the game says it cannot.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGE_DESCRIPTION
    "A child performs two heart operations, a stomach operation and a leg operation on a cartoon patient by dragging tools from a panel onto the body.")
# The pictures and sounds are compressed already: gzip packs them as small as xz, far sooner.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)

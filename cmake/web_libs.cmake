# The libraries of the WebAssembly build, under the names the desktop build's finds give them:
# zlib, libpng, FreeType and pugixml built from Debian's sources by scripts/static-libs web into
# PS_WEB_LIBS, the header-only ones copied there; GL ES 2 is the browser's WebGL.
include(${CMAKE_CURRENT_LIST_DIR}/prefix_libs.cmake)
set(PS_WEB_LIBS "${PROJECT_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH
    "Where scripts/static-libs web put the WebAssembly libraries")
if(NOT EXISTS "${PS_WEB_LIBS}/lib/libpng16.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${PS_WEB_LIBS}: run scripts/setup --web first")
endif()
ps_prefix_as_system(${PS_WEB_LIBS})
add_library(PkgConfig::GFX INTERFACE IMPORTED GLOBAL)

# The command line parser and the JSON reader report errors by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

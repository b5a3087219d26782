# The libraries of the WebAssembly build, under the names the desktop build's finds give them:
# zlib, libpng, FreeType and pugixml built from Debian's sources by scripts/web-libs into
# PS_WEB_LIBS, the header-only ones copied there; GL ES 2 is the browser's WebGL.
set(PS_WEB_LIBS "${PROJECT_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH
    "Where scripts/web-libs put the WebAssembly libraries")
if(NOT EXISTS "${PS_WEB_LIBS}/lib/libpng16.a")
  message(FATAL_ERROR "No WebAssembly libraries in ${PS_WEB_LIBS}: run scripts/setup --web first")
endif()

function(ps_web_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(l IN LISTS L_LIBS)
    list(APPEND libs "${PS_WEB_LIBS}/lib/${l}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${PS_WEB_LIBS}/include"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

ps_web_library(ZLIB::ZLIB LIBS libz.a)
ps_web_library(PNG::PNG LIBS libpng16.a libz.a)
ps_web_library(PkgConfig::PUGIXML LIBS libpugixml.a)
ps_web_library(PkgConfig::FONTS LIBS libfreetype.a libz.a)
set_property(TARGET PkgConfig::FONTS APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
                                                     "${PS_WEB_LIBS}/include/freetype2")
ps_web_library(nlohmann_json::nlohmann_json)
ps_web_library(CLI11::CLI11)
add_library(PkgConfig::GFX INTERFACE IMPORTED GLOBAL)

# The command line parser and the JSON reader report errors by throwing.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The C libraries scripts/static-libs built into a prefix (zlib, libpng, FreeType, pugixml, and
# the header-only ones copied there) as imported targets.

# One imported library: the archives (or libraries) named in LIBS, the prefix's headers, and the
# folders under them named in INCLUDES.
function(ps_prefix_library name prefix)
  cmake_parse_arguments(L "" "" "LIBS;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(l IN LISTS L_LIBS)
    list(APPEND libs "${prefix}/lib/${l}")
  endforeach()
  set(includes "${prefix}/include")
  foreach(i IN LISTS L_INCLUDES)
    list(APPEND includes "${prefix}/include/${i}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# <ns>::zlib, <ns>::png, <ns>::freetype and <ns>::pugixml from the prefix.
function(ps_prefix_libraries prefix ns)
  if(NOT EXISTS "${prefix}/lib/libpng16.a")
    message(FATAL_ERROR "No libraries in ${prefix}: run scripts/setup (see README)")
  endif()
  ps_prefix_library(${ns}::zlib ${prefix} LIBS libz.a)
  ps_prefix_library(${ns}::png ${prefix} LIBS libpng16.a libz.a)
  ps_prefix_library(${ns}::pugixml ${prefix} LIBS libpugixml.a)
  # FreeType uses the zlib beside it.
  ps_prefix_library(${ns}::freetype ${prefix} LIBS libfreetype.a libz.a INCLUDES freetype2)
endfunction()

# A build that takes every library from the prefix (the browser's, arm64's), under the names the
# system's finds give them elsewhere.
function(ps_prefix_as_system prefix)
  ps_prefix_libraries(${prefix} prefix)
  add_library(ZLIB::ZLIB ALIAS prefix::zlib)
  add_library(PNG::PNG ALIAS prefix::png)
  add_library(PkgConfig::PUGIXML ALIAS prefix::pugixml)
  add_library(PkgConfig::FONTS ALIAS prefix::freetype)
  ps_prefix_library(nlohmann_json::nlohmann_json ${prefix})
  ps_prefix_library(CLI11::CLI11 ${prefix})
endfunction()

# The game as a shared library a Java host loads (System.loadLibrary("pretend-surgery")): the
# engine, the game and the runtime from the same objects as the rest of the build, the phone's
# backend and glue (platform/phone), and this front door: the library's exports and the game's
# JNI host layer (apps/phone), built here against the JDK's jni.h, self-contained (below). The
# Java class paths are one setting: PS_JAVA_PACKAGE, and per class PS_CLASS_<Name>.
include(${PROJECT_SOURCE_DIR}/cmake/prefix_libs.cmake)

set(PS_JAVA_PACKAGE "com/tessaran/pretendsurgery" CACHE STRING
    "The Java package of the host and glue classes, with slashes")
set(PS_PHONE_CLASSES HostActivity HostActivityBase HostSurfaceView HostBridge HostVideoAdActivity
    HostAlert EngineGlue)
foreach(cls IN LISTS PS_PHONE_CLASSES)
  set(PS_CLASS_${cls} "" CACHE STRING
      "The class path of the ${cls} class, with slashes (empty: PS_JAVA_PACKAGE/${cls})")
endforeach()

# JNI's name for a class path in a native method's symbol: "_" becomes "_1", "/" becomes "_".
function(ps_jni_mangle path out)
  if(NOT path MATCHES "^[A-Za-z_][A-Za-z0-9_]*(/[A-Za-z_][A-Za-z0-9_]*)*$")
    message(FATAL_ERROR "\"${path}\" is not a Java class path (letters, digits, _ and /)")
  endif()
  string(REPLACE "_" "_1" m "${path}")
  string(REPLACE "/" "_" m "${m}")
  set(${out} "Java_${m}_" PARENT_SCOPE)
endfunction()

# Writes host_classes.h and engine_glue_class.h into dir for this package; NAME=PATH arguments
# place single classes elsewhere.
function(ps_java_class_headers dir package)
  foreach(cls IN LISTS PS_PHONE_CLASSES)
    set(PS_CLASS_${cls} "${package}/${cls}")
  endforeach()
  foreach(override IN LISTS ARGN)
    string(REPLACE "=" ";" pair "${override}")
    list(GET pair 0 cls)
    list(GET pair 1 path)
    set(PS_CLASS_${cls} "${path}")
  endforeach()
  foreach(cls IN LISTS PS_PHONE_CLASSES)
    ps_jni_mangle("${PS_CLASS_${cls}}" PS_JNI_${cls})
  endforeach()
  configure_file(${PROJECT_SOURCE_DIR}/apps/phone/host_classes.h.in ${dir}/host_classes.h @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/apps/phone/engine_glue_class.h.in
                 ${dir}/engine_glue_class.h @ONLY)
endfunction()

# The sources that name a configured class are compiled per library; the rest once.
file(GLOB PS_PHONE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/phone/*.cpp
     ${PROJECT_SOURCE_DIR}/apps/phone/*.cpp)
set(PS_PHONE_CLASS_SOURCES ${PROJECT_SOURCE_DIR}/apps/phone/engine_natives.cpp
    ${PROJECT_SOURCE_DIR}/apps/phone/host_natives.cpp ${PROJECT_SOURCE_DIR}/apps/phone/jni_host_layer.cpp)
list(REMOVE_ITEM PS_PHONE_SOURCES ${PS_PHONE_CLASS_SOURCES})
# A phone has no fontconfig: the labels take the pack's font.
if(PS_FONTCONFIG)
  list(APPEND PS_PHONE_SOURCES ${PROJECT_SOURCE_DIR}/engine/src/render/font_finder_packed.cpp)
endif()
add_library(phone_common OBJECT ${PS_PHONE_SOURCES})
set_target_properties(phone_common PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(phone_common PUBLIC ${PROJECT_SOURCE_DIR}/platform
                           ${PROJECT_SOURCE_DIR}/apps/phone ${JNI_INCLUDE_DIRS}
                           PRIVATE ${PROJECT_SOURCE_DIR}/engine/src)
target_link_libraries(phone_common PUBLIC game runtime PkgConfig::GFX)

# Self-contained, as a phone needs it: the objects of the engine (without fontconfig's font
# look-up), the runtime and the game, the C libraries built statically and position independent
# by scripts/static-libs (this machine's, or arm64's in the cross build), the C++ runtime linked
# in; of the system only the C library and EGL and GL ES 2. Its LOAD segments are aligned to
# 16 KB, the page size of current phones.
if(CMAKE_CROSSCOMPILING)
  set(PS_PHONE_LIBS "${PS_ARM64_LIBS}")
else()
  set(PS_PHONE_LIBS "${PROJECT_SOURCE_DIR}/build/static-libs/host/prefix" CACHE PATH
      "Where scripts/static-libs host put this machine's static libraries")
endif()
if(EXISTS "${PS_PHONE_LIBS}/lib/libpng16.a")
  ps_prefix_libraries(${PS_PHONE_LIBS} phone_libs)
  set(PS_PHONE_LINK phone_libs::png phone_libs::freetype phone_libs::pugixml phone_libs::zlib)
else()
  message(WARNING "No static libraries in ${PS_PHONE_LIBS}: the phone library links this "
                  "machine's shared ones, and its self-containment test fails (scripts/setup "
                  "builds them; then configure again)")
  set(PS_PHONE_LINK PNG::PNG PkgConfig::FONTS PkgConfig::PUGIXML ZLIB::ZLIB)
endif()
set(PS_PHONE_OBJECTS $<TARGET_OBJECTS:phone_common>
    "$<FILTER:$<TARGET_OBJECTS:engine>,EXCLUDE,/font_finder\\.cpp\\.o$>"
    $<TARGET_OBJECTS:runtime> $<TARGET_OBJECTS:game>)
set(PS_PHONE_LINK_OPTIONS -Wl,--version-script=${PROJECT_SOURCE_DIR}/apps/phone/exports.map
    -Wl,--no-undefined -Wl,-z,max-page-size=16384)
# The sanitizers' runtimes are shared libraries and want the shared C++ runtime beside them.
if(NOT PS_SANITIZE AND NOT PS_SANITIZE_STRICT)
  list(APPEND PS_PHONE_LINK_OPTIONS -static-libstdc++ -static-libgcc)
endif()

# A library target named `target` whose class paths come from the headers in `dir`.
function(ps_add_phone_library target dir)
  add_library(${target}_natives OBJECT ${PS_PHONE_CLASS_SOURCES})
  set_target_properties(${target}_natives PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${target}_natives PRIVATE ${dir})
  target_link_libraries(${target}_natives PRIVATE phone_common)
  add_library(${target} SHARED $<TARGET_OBJECTS:${target}_natives> ${PS_PHONE_OBJECTS})
  target_link_libraries(${target} PRIVATE ${PS_PHONE_LINK} PkgConfig::GFX Threads::Threads)
  # Only the native methods and the load hook leave the library.
  target_link_options(${target} PRIVATE ${PS_PHONE_LINK_OPTIONS})
  set_target_properties(${target} PROPERTIES LINK_DEPENDS
                        ${PROJECT_SOURCE_DIR}/apps/phone/exports.map)
endfunction()

set(PS_PHONE_HEADERS ${PROJECT_BINARY_DIR}/phone)
set(overrides "")
foreach(cls IN LISTS PS_PHONE_CLASSES)
  if(PS_CLASS_${cls})
    list(APPEND overrides "${cls}=${PS_CLASS_${cls}}")
  endif()
endforeach()
ps_java_class_headers(${PS_PHONE_HEADERS} "${PS_JAVA_PACKAGE}" ${overrides})
set(PS_ENGINE_GLUE_PATH "${PS_JAVA_PACKAGE}/EngineGlue")
if(PS_CLASS_EngineGlue)
  set(PS_ENGINE_GLUE_PATH "${PS_CLASS_EngineGlue}")
endif()
ps_add_phone_library(pretend-surgery-phone ${PS_PHONE_HEADERS})
set_target_properties(pretend-surgery-phone PROPERTIES OUTPUT_NAME pretend-surgery)

# The game as a shared library a Java host loads (System.loadLibrary("pretend-surgery")): the
# engine, the game and the runtime from the same objects as the rest of the build, the phone's
# backend and glue (platform/phone), and this front door: the library's exports and the game's
# JNI host layer (apps/phone), built here against the JDK's jni.h. The Java class paths are one setting: PS_JAVA_PACKAGE, and per class PS_CLASS_<Name>.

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
add_library(phone_common OBJECT ${PS_PHONE_SOURCES})
set_target_properties(phone_common PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_include_directories(phone_common PUBLIC ${PROJECT_SOURCE_DIR}/platform
                           ${PROJECT_SOURCE_DIR}/apps/phone ${JNI_INCLUDE_DIRS})
target_link_libraries(phone_common PUBLIC game runtime PkgConfig::GFX)

# A library target named `target` whose class paths come from the headers in `dir`.
function(ps_add_phone_library target dir)
  add_library(${target} SHARED ${PS_PHONE_CLASS_SOURCES})
  target_include_directories(${target} PRIVATE ${dir})
  target_link_libraries(${target} PRIVATE phone_common)
  # Only the native methods and the load hook leave the library.
  target_link_options(${target} PRIVATE
                      -Wl,--version-script=${PROJECT_SOURCE_DIR}/apps/phone/exports.map
                      -Wl,--no-undefined)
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

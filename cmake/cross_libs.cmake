# The libraries of the cross build for a phone's CPU (the arm64 preset, cmake/arm64.cmake), under
# the names the desktop build's finds give them: zlib, libpng, FreeType and pugixml that
# scripts/static-libs arm64 built into PS_ARM64_LIBS, with the header-only ones; EGL and GL ES 2
# as Debian's arm64 libraries unpacked beside them; GoogleTest built here from the sources
# libgtest-dev ships; jni.h from this machine's JDK (the same for every CPU, no JVM is linked).
# There is no SDL2: no window, no desktop backend.
include(${CMAKE_CURRENT_LIST_DIR}/prefix_libs.cmake)
if(NOT EXISTS "${PS_ARM64_LIBS}/lib/libEGL.so")
  message(FATAL_ERROR "No arm64 libraries in ${PS_ARM64_LIBS}: run scripts/setup --arm64 first")
endif()
ps_prefix_as_system(${PS_ARM64_LIBS})
ps_prefix_library(PkgConfig::GFX ${PS_ARM64_LIBS} LIBS libEGL.so libGLESv2.so)
# A surfaceless context needs no window system's headers.
set_property(TARGET PkgConfig::GFX APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS EGL_NO_X11)
find_package(Threads REQUIRED)

set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# GCC 12 takes one of its string copies for an overlap it is not.
target_compile_options(gtest PRIVATE -Wno-restrict)

find_path(PS_JNI_INCLUDE jni.h PATHS "$ENV{JAVA_HOME}/include" NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(PS_JNI_INCLUDE)
  set(JNI_FOUND TRUE)
  set(JNI_INCLUDE_DIRS ${PS_JNI_INCLUDE} ${PS_JNI_INCLUDE}/linux)
endif()

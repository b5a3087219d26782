# The arm64 cross build (a phone's CPU): Debian's aarch64-linux-gnu compilers, the libraries
# scripts/static-libs arm64 built into PS_ARM64_LIBS, and qemu-user to run what it builds (the
# unit tests, and their discovery at build time).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

get_filename_component(ps_repo "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(PS_ARM64_LIBS "${ps_repo}/build/static-libs/arm64/prefix" CACHE PATH
    "Where scripts/static-libs arm64 put the arm64 libraries")
set(PS_ARM64_SYSROOT /usr/aarch64-linux-gnu CACHE PATH "The arm64 C library of the cross compiler")

set(CMAKE_FIND_ROOT_PATH "${PS_ARM64_LIBS}" "${PS_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The arm64 C library from the cross compiler's folder, the GL libraries from beside ours.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L "${PS_ARM64_SYSROOT}" -E
    "LD_LIBRARY_PATH=${PS_ARM64_LIBS}/lib")

# Installs the web build into a fresh prefix twice (the second time over a stale build's
# folder) and checks that the prefix holds only what a web server should publish: the page,
# the service worker, the manifest, the icons and this build's folder of code and packs.
cmake_policy(SET CMP0007 NEW)
cmake_policy(SET CMP0057 NEW)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/b/0123456789ab)
file(WRITE ${WORK}/b/0123456789ab/pretend-surgery.js "an old build")
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()
file(GLOB_RECURSE files RELATIVE ${WORK} ${WORK}/*)
file(GLOB builds RELATIVE ${WORK}/b ${WORK}/b/*)
list(LENGTH builds count)
if(NOT count EQUAL 1 OR builds STREQUAL "0123456789ab")
  message(FATAL_ERROR "the prefix holds builds ${builds}; want this build's only")
endif()
foreach(want index.html sw.js manifest.webmanifest icons/icon-512.png
             b/${builds}/pretend-surgery.js b/${builds}/pretend-surgery.wasm.gz
             b/${builds}/page.js b/${builds}/packs/menus.pack.gz)
  if(NOT want IN_LIST files)
    message(FATAL_ERROR "the prefix lacks ${want}; it holds: ${files}")
  endif()
endforeach()
foreach(f IN LISTS files)
  if(NOT f MATCHES "^(index\\.html|sw\\.js|manifest\\.webmanifest|icons/icon-[0-9]+\\.png|b/[0-9a-f]+/(page\\.js|pretend-surgery\\.(js|wasm|wasm\\.gz)|packs/[a-z0-9-]+\\.pack(\\.gz)?))$")
    message(FATAL_ERROR "the prefix holds ${f}, which is no file to publish")
  endif()
endforeach()
list(LENGTH files n)
message(STATUS "the prefix holds the page's ${n} files and nothing else")

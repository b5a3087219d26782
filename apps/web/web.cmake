# The WebAssembly build (the web preset): the engine and the game as on the desktop, the browser
# backend (platform/web) on the runtime, and this front door, the page (apps/web). make_site.py
# lays out build/web/site, the folder a web server publishes (and `cmake --install` copies):
# index.html, the service worker, the web app manifest and icons, and b/BUILD/ with the code and
# the packs (packs.tsv says which pack carries each file of the asset pack, the label font among
# them).
file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
add_library(platform STATIC ${PLATFORM_SOURCES})
target_include_directories(platform PUBLIC platform)
target_link_libraries(platform PUBLIC runtime PRIVATE PNG::PNG)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS Classes/*.cpp)
add_library(game STATIC ${GAME_SOURCES})
target_include_directories(game PUBLIC Classes)
target_link_libraries(game PUBLIC engine)

add_executable(pretend-surgery apps/web/main.cpp apps/stand_in_host/desktop_host.cpp)
target_include_directories(pretend-surgery PRIVATE apps/stand_in_host)
target_link_libraries(pretend-surgery PRIVATE game platform)
set_target_properties(pretend-surgery PROPERTIES SUFFIX ".js")
target_link_options(pretend-surgery PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency] -sFORCE_FILESYSTEM=1
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/platform/web/web_library.js"
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/platform/web/web_audio.js")
set_property(TARGET pretend-surgery APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/web/web_library.js ${PROJECT_SOURCE_DIR}/platform/web/web_audio.js)

set(PS_WEB_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB_RECURSE pack_inputs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/DATA/*)
set(page_inputs apps/web/index.html apps/web/page.js apps/web/sw.js
                apps/web/manifest.webmanifest apps/web/packs.tsv apps/web/make_site.py)
list(TRANSFORM page_inputs PREPEND ${PROJECT_SOURCE_DIR}/)
add_custom_command(
  OUTPUT ${PS_WEB_SITE}/index.html
  COMMAND python3 ${PROJECT_SOURCE_DIR}/apps/web/make_site.py
          --js $<TARGET_FILE_DIR:pretend-surgery>/pretend-surgery.js
          --wasm $<TARGET_FILE_DIR:pretend-surgery>/pretend-surgery.wasm
          --data ${PROJECT_SOURCE_DIR}/assets/DATA --table ${PROJECT_SOURCE_DIR}/apps/web/packs.tsv
          --page ${PROJECT_SOURCE_DIR}/apps/web --icons ${PROJECT_SOURCE_DIR}/apps/desktop/icons/hicolor
          --out ${PS_WEB_SITE}
  DEPENDS pretend-surgery ${page_inputs} ${pack_inputs}
  COMMENT "Laying out the page's folder (build/web/site)" VERBATIM)
add_custom_target(web-site ALL DEPENDS ${PS_WEB_SITE}/index.html)

# Only what a web server should publish, into a folder of its own (the prefix: the web preset
# sets build/web-site, since emscripten would default to its own library folder): the old
# build's folder goes first, so the server never holds two builds.
install(CODE "file(REMOVE_RECURSE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/b\")")
install(DIRECTORY ${PS_WEB_SITE}/ DESTINATION .)

enable_testing()
add_subdirectory(tests/web)

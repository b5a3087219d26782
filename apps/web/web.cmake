# The WebAssembly build (the web preset): the engine and the game as on the desktop, the browser
# backend (platform/web) on the runtime, and this front door, the page (apps/web): pretend-surgery.js, .wasm and
# .data (the asset pack, the label font with it, loaded once) beside index.html.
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
  -sEXPORTED_RUNTIME_METHODS=[FS] -sFORCE_FILESYSTEM=1
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/platform/web/web_library.js"
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/platform/web/web_audio.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/DATA@/pack/DATA")
set_property(TARGET pretend-surgery APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/web/web_library.js ${PROJECT_SOURCE_DIR}/platform/web/web_audio.js)
configure_file(apps/web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

enable_testing()
add_subdirectory(tests/web)

# cmake --install into a temporary prefix: every file in place, valid, and the menus play.
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)
file(REMOVE_RECURSE ${WORK})
run_checked(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
expect_files(${WORK}/prefix)
validate(${WORK}/prefix)
check_man_page(${WORK}/prefix)
play_menus(${WORK}/prefix)

# The binary alone, with no pack anywhere it looks: the player is told in the window (a dialog
# over a plain picture) and the run ends with exit code 4; headless, the one log line says so.
file(MAKE_DIRECTORY ${WORK}/lonely/bin)
file(COPY ${WORK}/prefix/bin/pretend-surgery DESTINATION ${WORK}/lonely/bin)
foreach(mode headless window)
  set(run ${WORK}/lonely/bin/pretend-surgery --until 2)
  if(mode STREQUAL headless)
    list(APPEND run --headless)
  else()
    set(run ${SOURCE}/tests/window/with_xvfb ${run} --screenshot 1.5:${WORK}/lonely/told.png)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=/nonexistent SDL_AUDIODRIVER=dummy
                          XDG_DATA_HOME=${WORK}/data XDG_CONFIG_HOME=${WORK}/config ${run}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 4 OR NOT err MATCHES "files: no asset pack .* the game cannot start")
    message(FATAL_ERROR "${mode} without a pack: exit code ${rc}, expected 4:\n${out}${err}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/lonely/told.png)
  message(FATAL_ERROR "the window without a pack showed nothing")
endif()

# cmake --install into a temporary prefix: every file in place, valid, and the menus play.
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)
file(REMOVE_RECURSE ${WORK})
run_checked(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)
expect_files(${WORK}/prefix)
validate(${WORK}/prefix)
play_menus(${WORK}/prefix)

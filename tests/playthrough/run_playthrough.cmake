# Runs the game binary headless with ARGS and checks its exit code against RC and its log
# against EXPECT, and ALSO_EXPECT where given (check_log.cmake says how).
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${GAME} --headless --store ${WORK}/store.json --settings ${WORK}/settings.json --verbose ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/log.txt "${err}${out}")
if(NOT rc STREQUAL RC)
  message(FATAL_ERROR "exit code ${rc}, expected ${RC}; log in ${WORK}/log.txt:\n${err}${out}")
endif()

set(LOG_TEXT "${err}${out}")
set(LOG_FILE ${WORK}/log.txt)
include(${CMAKE_CURRENT_LIST_DIR}/check_log.cmake)
# A run of a kind of its own (ALSO_EXPECT) has expectations of its own besides the shared ones.
if(DEFINED ALSO_EXPECT)
  set(EXPECT ${ALSO_EXPECT})
  include(${CMAKE_CURRENT_LIST_DIR}/check_log.cmake)
endif()

if(DEFINED MANIFEST)
  include(${CMAKE_CURRENT_LIST_DIR}/praise_check.cmake)
endif()

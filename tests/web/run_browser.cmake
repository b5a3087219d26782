# Plays the page in headless chromium (browser.js) with the runner's options QUERY and checks
# the console lines against EXPECT as the headless playthroughs check their log. With NATIVE
# set, the headless game first writes its own screenshot at SHOT seconds (playing
# NATIVE_SCRIPT, if set) and the browser's picture must match it: the canvas at the end of the
# run, or the page's file PAGE_FILE (the game's own --screenshot in the page).
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(compare)
if(NATIVE)
  if(NOT EXISTS ${NATIVE})
    message(FATAL_ERROR "no headless game at ${NATIVE} to compare with: build the release preset")
  endif()
  set(script)
  if(NATIVE_SCRIPT)
    set(script --script ${NATIVE_SCRIPT})
  endif()
  execute_process(COMMAND ${NATIVE} --headless --store ${WORK}/store.json --seed 1 --until ${SHOT}
                          --screenshot ${SHOT}:${WORK}/headless.png ${script}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/headless.png)
    message(FATAL_ERROR "the headless screenshot failed (${rc}):\n${err}")
  endif()
  set(compare --screenshot ${WORK}/browser.png --compare ${WORK}/headless.png)
  if(PAGE_FILE)
    list(APPEND compare --page-file ${PAGE_FILE})
  endif()
endif()
separate_arguments(driver_options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND node ${DRIVER} --root ${ROOT} --mount /scripts=${SCRIPTS} --query ${QUERY}
                        --log ${WORK}/log.txt ${compare} ${driver_options}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${WORK}/log.txt LOG_TEXT)
set(LOG_FILE ${WORK}/log.txt)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the browser run failed (${rc}): ${out}${err}\nconsole in ${LOG_FILE}:\n${LOG_TEXT}")
endif()
message(STATUS "${out}")
include(${CHECK_LOG})

# The game started in a window as a player starts it, sound drivers probing as they will: the
# terminal shows at most the one line about no sound device (none where there is one), and
# nothing of ALSA, the drivers or the runner; --verbose brings the runner's lines back.
# GAME, WITH_XVFB, WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(mode plain verbose)
  set(extra "")
  if(mode STREQUAL verbose)
    set(extra --verbose)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SDL_AUDIODRIVER
                          XDG_DATA_HOME=${WORK}/data XDG_CONFIG_HOME=${WORK}/config
                          XDG_CACHE_HOME=${WORK}/cache
                          ${WITH_XVFB} ${GAME} --until 3.5 ${extra}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${mode} start: exit code ${rc}:\n${out}${err}")
  endif()
  set(text "${out}${err}")
  if(mode STREQUAL plain)
    string(REGEX REPLACE "audio: no audio device \\([^\n]*\\); the game plays silent\n" "" rest
                         "${text}")
    if(NOT rest STREQUAL "" OR text MATCHES "audio: no audio device.*audio: no audio device")
      message(FATAL_ERROR "a plain start in a window wrote more than the sound line:\n${text}")
    endif()
  elseif(NOT text MATCHES "scene: MainScreen" OR NOT text MATCHES "host: hideMore\\(\\)")
    message(FATAL_ERROR "--verbose in a window lost the runner's lines:\n${text}")
  endif()
endforeach()

# Shared by the install and package tests: the files a complete install holds, the validators,
# and the menus played by the installed binary from a folder of its own.
set(PS_APP_ID com.tessaran.pretendsurgery)
set(PS_INSTALLED_FILES
    bin/pretend-surgery
    share/pretend-surgery/DATA/Splash.png
    share/pretend-surgery/DATA/MS_bg.png
    share/applications/${PS_APP_ID}.desktop
    share/metainfo/${PS_APP_ID}.metainfo.xml
    share/icons/hicolor/48x48/apps/pretend-surgery.png
    share/icons/hicolor/256x256/apps/pretend-surgery.png
    share/man/man6/pretend-surgery.6.gz
    share/doc/pretend-surgery/copyright)

function(run_checked)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

function(expect_files root)
  foreach(f IN LISTS PS_INSTALLED_FILES)
    if(NOT EXISTS ${root}/${f})
      message(FATAL_ERROR "${root}/${f} was not installed")
    endif()
  endforeach()
endfunction()

function(validate root)
  foreach(tool APPSTREAMCLI DESKTOP_FILE_VALIDATE)
    if(NOT ${tool})
      message(FATAL_ERROR "${tool} is missing: run scripts/setup")
    endif()
  endforeach()
  run_checked(${APPSTREAMCLI} validate --no-net ${root}/share/metainfo/${PS_APP_ID}.metainfo.xml)
  run_checked(${DESKTOP_FILE_VALIDATE} ${root}/share/applications/${PS_APP_ID}.desktop)
  # The window's class is the binary's name: a dock matches the window to its menu entry.
  file(STRINGS ${root}/share/applications/${PS_APP_ID}.desktop wm_class REGEX "^StartupWMClass=")
  if(NOT wm_class STREQUAL "StartupWMClass=pretend-surgery")
    message(FATAL_ERROR "the menu entry's StartupWMClass is \"${wm_class}\"")
  endif()
endfunction()

# The man page as help2man wrote it from --help: its sections in their places, no option
# parser's notation, every option's text set apart from its description.
function(check_man_page root)
  execute_process(COMMAND gzip -dc ${root}/share/man/man6/pretend-surgery.6.gz
                  OUTPUT_VARIABLE man RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the man page in ${root} cannot be read")
  endif()
  set(at -1)
  foreach(section ".SH DESCRIPTION" ".SS \"Keys:\"" ".SH OPTIONS" ".SH \"EXIT STATUS\""
                  ".SH FILES")
    string(FIND "${man}" "\n${section}\n" here)
    if(here LESS_EQUAL at)
      message(FATAL_ERROR "the man page's ${section} is missing or out of place:\n${man}")
    endif()
    set(at ${here})
  endforeach()
  foreach(noise "TEXT" "INT" "FLOAT" "BOOLEAN" ".HP")
    string(FIND "${man}" "${noise}" here)
    if(NOT here EQUAL -1)
      message(FATAL_ERROR "the man page holds \"${noise}\":\n${man}")
    endif()
  endforeach()
endfunction()

# The menu entry's command line, with the test's headless options after it, run from an empty
# folder with no other pack on the way: the pack beside the binary must be the one found.
function(play_menus root)
  file(STRINGS ${root}/share/applications/${PS_APP_ID}.desktop exec REGEX "^Exec=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" command "${exec}")
  set(elsewhere ${WORK}/elsewhere)
  file(MAKE_DIRECTORY ${elsewhere})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PATH=${root}/bin:/usr/bin:/bin XDG_DATA_DIRS=/nonexistent
            XDG_DATA_HOME=${WORK}/data XDG_CONFIG_HOME=${WORK}/config
            ${CMAKE_COMMAND} -DGAME=${command} -DEXPECT=${SOURCE}/tests/playthrough/menus.expect
            -DRC=0 "-DARGS=--script;${SOURCE}/tests/playthrough/menus.txt;--trace-audio;--until;25"
            -DWORK=${WORK}/menus -P ${SOURCE}/tests/playthrough/run_playthrough.cmake
    WORKING_DIRECTORY ${elsewhere} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the menus walk from ${root} failed:\n${out}${err}")
  endif()
  file(READ ${WORK}/menus/log.txt log)
  string(FIND "${log}" "getMountFilePath : ${root}/share/pretend-surgery/DATA" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the pack in ${root} was not the one used:\n${log}")
  endif()
endfunction()

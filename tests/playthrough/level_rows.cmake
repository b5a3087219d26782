# The operations' playthroughs as the game's level table lists them: sets OUT to one
# "STEM SECONDS" pair per row (the script's stem and its game seconds are the row's last two
# fields). Used by the headless playthroughs and the browser's.
function(ps_level_playthroughs out)
  set(level_table ${PROJECT_SOURCE_DIR}/Classes/shell/LevelTable.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${level_table})
  file(STRINGS ${level_table} level_rows REGEX "^LEVEL\\(")
  set(pairs)
  foreach(row IN LISTS level_rows)
    string(REGEX REPLACE "^LEVEL\\((.*)\\).*$" "\\1" fields "${row}")
    string(REPLACE "," ";" fields "${fields}")
    list(TRANSFORM fields STRIP)
    list(GET fields 4 stem)
    list(GET fields 5 seconds)
    list(APPEND pairs "${stem} ${seconds}")
  endforeach()
  set(${out} ${pairs} PARENT_SCOPE)
endfunction()

# What `cmake --install` lays out: the game, its asset pack, the menu entry, the icons, the
# AppStream metainfo, the man page (made by help2man from --help, so both list the same
# options) and the licence. The game finds the pack from the prefix it was built for, through
# XDG_DATA_DIRS, or beside the binary, so a prefix that is moved keeps working.
set(PS_APP_ID com.tessaran.pretendsurgery)
set(PS_DATA_DIR ${CMAKE_INSTALL_DATADIR}/pretend-surgery)

install(TARGETS pretend-surgery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/DATA DESTINATION ${PS_DATA_DIR})
# Beside the pack: the sizes a missing picture's placeholder takes.
install(FILES assets/manifest.tsv DESTINATION ${PS_DATA_DIR})
install(FILES apps/desktop/${PS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES apps/desktop/${PS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY apps/desktop/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pretend-surgery RENAME copyright)

find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(man ${CMAKE_CURRENT_BINARY_DIR}/pretend-surgery.6)
  add_custom_command(
    OUTPUT ${man}.gz
    COMMAND ${HELP2MAN} --no-info --no-discard-stderr --section 6 --version-string
            ${PROJECT_VERSION} --name "a children's game of pretend operations"
            --include ${PROJECT_SOURCE_DIR}/apps/desktop/pretend-surgery.h2m --output ${man}
            $<TARGET_FILE:pretend-surgery>
    COMMAND gzip -9nf ${man}
    DEPENDS pretend-surgery ${PROJECT_SOURCE_DIR}/apps/desktop/pretend-surgery.h2m
    COMMENT "Writing the man page from --help"
    VERBATIM)
  add_custom_target(man-page ALL DEPENDS ${man}.gz)
  install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no man page (scripts/setup installs it)")
endif()

# Phase2's playthrough: the script is written by phase2_script from the plan of play the game
# tests use; one test keeps the committed script current, the other plays it.
add_executable(phase2_script phase2_script.cpp script_writer.cpp
               ${PROJECT_SOURCE_DIR}/tests/game/phase2_plan.cpp
               ${PROJECT_SOURCE_DIR}/tests/game/play_plan.cpp)
target_include_directories(phase2_script PRIVATE ${PROJECT_SOURCE_DIR}/tests/game)
target_link_libraries(phase2_script PRIVATE game platform)
target_compile_definitions(phase2_script PRIVATE PS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME playthrough.phase2_script_current
         COMMAND phase2_script --check ${CMAKE_CURRENT_SOURCE_DIR}/phase2.txt)
add_playthrough(phase2 phase2.expect
                ARGS --script ${CMAKE_CURRENT_SOURCE_DIR}/phase2.txt --trace-audio --until 115)

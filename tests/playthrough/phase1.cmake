# Phase1's playthrough: the script is written by phase1_script from the plan of play the game
# tests use; one test keeps the committed script current, the other plays it.
add_executable(phase1_script phase1_script.cpp script_writer.cpp
               ${PROJECT_SOURCE_DIR}/tests/game/phase1_plan.cpp
               ${PROJECT_SOURCE_DIR}/tests/game/play_plan.cpp)
target_include_directories(phase1_script PRIVATE ${PROJECT_SOURCE_DIR}/tests/game)
target_link_libraries(phase1_script PRIVATE game platform)
target_compile_definitions(phase1_script PRIVATE PS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME playthrough.phase1_script_current
         COMMAND phase1_script --check ${CMAKE_CURRENT_SOURCE_DIR}/phase1.txt)
add_playthrough(phase1 phase1.expect
                ARGS --script ${CMAKE_CURRENT_SOURCE_DIR}/phase1.txt --trace-audio --until 112)

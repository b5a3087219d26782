# Phase3's playthrough: the script is written by phase3_script from the plan of play the game
# tests use; one test keeps the committed script current, the other plays it.
add_executable(phase3_script phase3_script.cpp script_writer.cpp
               ${PROJECT_SOURCE_DIR}/tests/game/phase3_plan.cpp
               ${PROJECT_SOURCE_DIR}/tests/game/play_plan.cpp)
target_include_directories(phase3_script PRIVATE ${PROJECT_SOURCE_DIR}/tests/game)
target_link_libraries(phase3_script PRIVATE game platform)
target_compile_definitions(phase3_script PRIVATE PS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME playthrough.phase3_script_current
         COMMAND phase3_script --check ${CMAKE_CURRENT_SOURCE_DIR}/phase3.txt)
add_playthrough(phase3 phase3.expect
                ARGS --script ${CMAKE_CURRENT_SOURCE_DIR}/phase3.txt --trace-audio --until 100)

# The leg operation's playthrough: the script is written from the game tests' plan of play
# (Phase4Test.ThePlaythroughScriptIsThePlanOfPlay keeps it current); this plays it.
add_playthrough(phase4 phase4.expect
                ARGS --script ${CMAKE_CURRENT_SOURCE_DIR}/phase4.txt --trace-audio --until 55)

// The game's levels, one row each, in the order the level screen pages through them: a new
// operation is one more row here. The game reads the rows through Levels.h; the playthrough
// tests (tests/playthrough/CMakeLists.txt) and the picture generator (tools/assets/pictures)
// read this file as text, so every row stays on a line of its own.
//
// LEVEL(scene class, full-screen ad request, card picture, pictures module,
//       playthrough script, playthrough seconds)
// clang-format off
LEVEL(Phase1, After,  "LS_Level_1.png", op1, phase1, 112)
LEVEL(Phase2, None,   "LS_Level_2.png", op2, phase2, 115)
LEVEL(Phase3, Before, "LS_Level_3.png", op3, phase3, 100)
LEVEL(Phase4, Before, "LS_Level_4.png", op4, phase4, 55)
// clang-format on

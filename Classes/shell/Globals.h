// The process-wide globals the scenes share. Plain statics, touched only on the engine's
// thread; every launch starts from the initial values below.
#pragma once

extern int LanguageID;         // the language told to the host at launch
extern bool isPlayBackground;  // the main screen's music switch (not stored)
extern bool isPlayVocal;       // effects volume is restored on foreground while true
extern int WhichLevel;         // the level card shown, 1..4; the last operation started
extern bool inlevel;           // true while an operation runs: bursts add spoken praise
extern bool is_tap;            // the exit dialog's answer: true after its return button
extern bool isIphone5;         // the tall-screen class; launch sets it on every device
extern float GlobalSizeX;      // the frame size in pixels at launch
extern float GlobalSizeY;

// Back to the values a fresh process starts with (the tests launch many times in one run).
void resetGlobals();

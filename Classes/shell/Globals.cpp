// The process-wide globals and their initial values.
#include "shell/Globals.h"

int LanguageID = 10;
bool isPlayBackground = true;
bool isPlayVocal = true;
int WhichLevel = 1;
bool inlevel = false;
bool is_tap = false;
bool isIphone5 = false;
float GlobalSizeX = 0;
float GlobalSizeY = 0;

// Repeats the initial values above by hand: a default changed in one place only would make a
// relaunch within the same process differ from a fresh one.
void resetGlobals() {
  LanguageID = 10;
  isPlayBackground = true;
  isPlayVocal = true;
  WhichLevel = 1;
  inlevel = false;
  is_tap = false;
  isIphone5 = false;
  GlobalSizeX = 0;
  GlobalSizeY = 0;
}

// An engine file that knows the game: the check must name it.
#include "GameApp.h"

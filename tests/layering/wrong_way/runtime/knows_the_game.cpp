// A runtime file that knows a room of the game: the check must name it.
#include "shell/Launch.h"

// A game file that talks to the window directly: the check must name it.
#include <SDL2/SDL.h>
#include <GLES2/gl2.h>

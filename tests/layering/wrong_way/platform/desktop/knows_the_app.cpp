// A backend that reaches up into its front door: the check must name it.
#include "door.h"

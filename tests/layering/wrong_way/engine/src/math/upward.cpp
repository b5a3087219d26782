// A math file that reaches up into the director: the check must name it.
#include "engine/core/director.h"

// ...and the first menu asks the launch for its settings: a circle the check must name.
#pragma once
#include "shell/Launch.h"

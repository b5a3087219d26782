/*
 * Passes whenever the test program builds and starts at all.
 */
#include "test_support.h"
TEST(Smoke, Builds) { SUCCEED(); }

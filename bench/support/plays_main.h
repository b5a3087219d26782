// What the benchmarks that play the game share around their measuring: the command line
// (`--slowest N` and the plays to run, the menus and the four operations by default), each
// play in a child process of its own so that nothing of one carries into the next, and
// percentiles.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

// Runs play(name, slowest) for each play named on the command line; the exit code is 1 when
// any of them failed.
int runPlays(int argc, char** argv,
             const std::function<int(const std::string& name, size_t slowest)>& play);

// The p-th percentile (0 to 100) of v, nearest rank; 0 for none.
double percentile(std::vector<double> v, double p);

}  // namespace bench

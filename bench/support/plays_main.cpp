// The plays' command line and child processes.
#include "support/plays_main.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// Forks one child for each play and waits for it before starting the next, so plays run in order
// and a child that dies from a signal counts as a failure without ending the rest.
int runPlays(int argc, char** argv,
             const std::function<int(const std::string& name, size_t slowest)>& play) {
  size_t slowest = 8;
  std::vector<std::string> plays;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--slowest") == 0 && i + 1 < argc)
      slowest = static_cast<size_t>(std::atoi(argv[++i]));
    else
      plays.emplace_back(argv[i]);
  }
  if (plays.empty()) plays = {"menus", "1", "2", "3", "4"};
  int failures = 0;
  for (const std::string& name : plays) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
      int rc = play(name, slowest);
      std::fflush(stdout);
      std::_Exit(rc);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
  }
  return failures ? 1 : 0;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // Adding 0.5 rounds to the nearest index: 8 values at p 50 give 3.5 + 0.5, index 4.
  auto i = static_cast<size_t>(p / 100 * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

}  // namespace bench

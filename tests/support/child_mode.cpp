/*
 * Maps child-mode names to bodies registered during static initialisation, then at startup scans
 * the arguments for --child-mode=NAME and runs that body in place of the tests.
 */
#include "child_mode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

std::map<std::string, ChildModeBody>& modes() {
  // A function-local static is built on first use, so registrations from other files' initialisers
  // never meet it unconstructed.
  static std::map<std::string, ChildModeBody> m;
  return m;
}

}  // namespace

bool registerChildMode(const char* name, ChildModeBody body) {
  if (!modes().emplace(name, body).second) {
    std::fprintf(stderr, "child mode '%s' is defined twice\n", name);
    std::abort();
  }
  return true;
}

std::optional<int> runChildModeFromArguments(int argc, char** argv) {
  constexpr const char* option = "--child-mode=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], option, std::strlen(option)) != 0) continue;
    const std::string name = argv[i] + std::strlen(option);
    const auto it = modes().find(name);
    if (it == modes().end()) {
      std::fprintf(stderr, "no child mode named '%s'\n", name.c_str());
      return 2;
    }
    it->second();
    std::fflush(stdout);
    return 0;
  }
  return std::nullopt;
}

#pragma once
// Child modes: code a test runs in a child process of its own test program (to kill it in the
// middle of a write, or to write while the test reads). A mode is registered under a name when
// the program starts and runs instead of the tests when the program is started with
// --child-mode=NAME; it is not a test of its own, so a normal run neither lists nor skips it.

#include <optional>

using ChildModeBody = void (*)();

// Registers `body` under `name`; returns true so it can initialise a namespace-scope constant.
bool registerChildMode(const char* name, ChildModeBody body);

// When the arguments name a child mode: runs it and gives the process's exit code (0 when the
// body returns, 2 for an unknown name). Otherwise nothing: the tests run.
std::optional<int> runChildModeFromArguments(int argc, char** argv);

// Defines child mode NAME with the block that follows as its body.
#define KARTELON_CHILD_MODE(NAME)                                 \
  static void childModeBody_##NAME();                             \
  [[maybe_unused]] static const bool childModeRegistered_##NAME = \
      registerChildMode(#NAME, childModeBody_##NAME);             \
  static void childModeBody_##NAME()

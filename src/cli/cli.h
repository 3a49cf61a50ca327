#pragma once
#include <QStringList>

// Runs one command-line verb headless. `args` are the arguments after the program name.
// Returns the process exit code: 0 done, 1 refused input or failed work, 2 usage error.
int run_cli(const QStringList& args);

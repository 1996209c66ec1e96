#pragma once
// One run of the program as the command line asked: the world with its build settings,
// scenes and preferences, a window or headless backend, the input script and the captures.
#include "app/AppOptions.h"

namespace cb {

// Returns the process exit code (see ExitCode). Messages for the user go to the log,
// which echoes to stderr.
int runSession(const AppOptions& options);

} // namespace cb

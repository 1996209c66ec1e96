#pragma once
// The program's command line (see app/README.md for every option).
#include <optional>

#include "app/AppOptions.h"

namespace cb {

struct CommandLine {
    AppOptions options;
    // Set when the program should end at once: success after --help, badArguments after a bad one
    // (the message is already printed).
    std::optional<int> exitCode;
};

CommandLine parseCommandLine(int argc, const char* const* argv);

} // namespace cb

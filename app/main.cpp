/*
 * Parses the command line and returns the parser's exit code if it set one, otherwise the
 * session's.
 */
#include "platform/engine/base/Log.h"

#include "app/CommandLine.h"
#include "app/Session.h"

int main(int argc, char** argv) {
    cb::debugLog().setEchoToStderr(true);
    const cb::CommandLine commandLine = cb::parseCommandLine(argc, argv);
    if (commandLine.exitCode) return *commandLine.exitCode;
    return cb::runSession(commandLine.options);
}

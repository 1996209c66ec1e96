#include "app/CommandLine.h"
#include "app/Session.h"
#include "platform/engine/base/Log.h"

int main(int argc, char** argv) {
    cb::debugLog().setEchoToStderr(true);
    const cb::CommandLine commandLine = cb::parseCommandLine(argc, argv);
    if (commandLine.exitCode) return *commandLine.exitCode;
    return cb::runSession(commandLine.options);
}

#pragma once
// Runs a program of the build through the shell, the way a player of the tools would, and keeps what it printed.
#include <string>

namespace testsupport {

struct CommandRun {
    std::string out;  ///< standard output (and whatever the command line sends there)
    int code = -1;    ///< exit code; -1 when it could not start or did not exit normally

    /// Runs `command` with /bin/sh and waits for it.
    static CommandRun Of(const std::string& command);
};

}  // namespace testsupport

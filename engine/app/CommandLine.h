#pragma once
// Flags of the plinkory executable:
//   --headless  --frames N  --screenshot FILE  --data-dir DIR  --assets DIR  --log LEVEL  --seed N  --help
// Both "--flag value" and "--flag=value" are accepted.
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/core/Log.h"

namespace engine {

struct CommandLine {
    AppOptions options;
    LogLevel logLevel = LogLevel::Info;
    bool help = false;
    /// Empty when the flags parsed; otherwise the one-line reason (the executable prints it and exits 2).
    std::string error;

    /// Parses argv[1..]; never throws.
    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);
    /// The --help text.
    static std::string Usage();
};

}  // namespace engine

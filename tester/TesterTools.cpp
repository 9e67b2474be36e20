/*
 * Keeps one list of flags for the process and matches the command line against it. Install and
 * FlagsHelp both run the one-time registration first, then walk the list in order. Install applies
 * each match and erases it from args, so the caller gets back just the arguments that no tester
 * flag claimed.
 */
#include "tester/TesterTools.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "Scripts/TesterTool/TesterBuild.h"
#include "tester/ImGuiLayer.h"
#include "tester/RemoteTesterFlag.h"
#include "tester/TestScenes/TestScenes.h"
#include "tester/TesterTool/TesterWindowTools.h"

namespace tester {
namespace {

std::vector<Flag>& Flags() {
    static std::vector<Flag> flags;
    return flags;
}

// Each part of the tester tools adds its flags here, once, before the command line is read.
void RegisterAll() {
    // Install and FlagsHelp may both run in one process; a second pass would start the log tail
    // and add the debug tools again.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterRemoteTesterFlags();
    RegisterTestSceneFlags();
    RegisterTesterWindowTools();
}

}  // namespace

void AddFlag(Flag flag) {
    auto& flags = Flags();
    // Erasing before adding keeps names unique; a replaced flag moves to the end and is applied
    // after those already listed.
    std::erase_if(flags, [&](const Flag& f) { return f.name == flag.name; });
    flags.push_back(std::move(flag));
}

std::string Install(std::vector<std::string>& args) {
    RegisterAll();
    TesterBuild::MarkHasTools();
    ImGuiLayer::InstallForEveryApp();
    // Flags apply in list order, not command-line order. An error returns at once: earlier flags
    // stay applied and gone from args, the failing one remains.
    for (const Flag& flag : Flags()) {
        const std::string withValue = flag.name + "=";
        for (size_t i = 0; i < args.size();) {
            std::string value;
            size_t taken = 1;
            if (args[i] == flag.name) {
                if (flag.takesValue) {
                    if (i + 1 >= args.size()) return flag.name + " needs a value";
                    value = args[i + 1];
                    taken = 2;
                }
            } else if (flag.takesValue && args[i].rfind(withValue, 0) == 0) {
                value = args[i].substr(withValue.size());
            } else {
                ++i;
                continue;
            }
            // apply must not call AddFlag, which would change the vector this loop is walking.
            if (flag.apply) {
                std::string error = flag.apply(value);
                if (!error.empty()) return flag.name + ": " + error;
            }
            // The next argument slides into position i, so i stays put and a repeated flag is
            // applied again.
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + taken));
        }
    }
    return {};
}

std::string FlagsHelp() {
    RegisterAll();
    if (Flags().empty()) return {};
    std::string help = "\nTester build:\n";
    for (const Flag& flag : Flags()) {
        std::string head = "  " + flag.name + (flag.takesValue ? " VALUE" : "");
        if (head.size() < 24) head.resize(24, ' ');
        else head += "  ";
        help += head + flag.help + "\n";
    }
    return help;
}

}  // namespace tester

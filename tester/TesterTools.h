#pragma once
// The tester build's start-up: its own command-line flags, the ImGui layer, and the mark that tells the game it
// carries the tester tools. Only plinkory-tester calls it.
#include <functional>
#include <string>
#include <vector>

namespace tester {

struct Flag {
    std::string name;   // "--goto-level"
    bool takesValue = false;
    std::string help;   // one line, printed by --help
    // Answers an error text for a bad value, empty when the flag is taken. It runs before the App starts (the data
    // folder is not known yet): record the value and act on it from an App installer or a scene.
    std::function<std::string(const std::string& value)> apply;
};

/// Registers a tester flag (a second one of the same name replaces the first).
void AddFlag(Flag flag);
/// Takes every registered flag out of args and applies it; installs the layer and marks the tester build. Answers an
/// error text (a flag without its value, a value its flag refuses), empty when fine.
std::string Install(std::vector<std::string>& args);
/// The help lines of the registered flags.
std::string FlagsHelp();

}  // namespace tester

#pragma once
// The running app's version name ("1.0.0"), as the store shows it: the project's version unless a test sets
// another. The version check compares it and the backend's device record carries it.
#include <optional>
#include <string>

namespace Zorv {

class ZorvAppVersion {
public:
    ZorvAppVersion() = delete;

    /// The version name; "0" when none is known.
    static std::string Name();
    /// Makes Name() answer `version` (none: the build's own again).
    static void SetForTests(std::optional<std::string> version) { overridden() = std::move(version); }

private:
    static std::optional<std::string>& overridden() {
        static std::optional<std::string> version;
        return version;
    }
};

}  // namespace Zorv

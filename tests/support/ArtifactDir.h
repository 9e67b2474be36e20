#pragma once
// Where tests leave pictures for a person to look at: always under the build folder, whatever folder the test
// executable was started from, so nothing lands in the source tree by accident.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

/// `<build folder>/<folder>`, created when missing. PLINKORY_SCREENS_DIR, when set, is used instead: pointing it at
/// docs/screens refreshes the pictures the README shows.
inline std::filesystem::path ArtifactDir(const std::string& folder) {
    const char* chosen = std::getenv("PLINKORY_SCREENS_DIR");
    const std::filesystem::path dir = chosen != nullptr && *chosen != '\0'
                                          ? std::filesystem::path(chosen)
                                          : std::filesystem::path(PLINKORY_BINARY_DIR) / folder;
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testsupport

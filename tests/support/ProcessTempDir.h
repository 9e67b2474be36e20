#pragma once
// A temporary folder of this test process's own. ctest runs the cases of one file side by side, each in a process
// of its own: a file that one case writes while another reads it fails the reader, half-written.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace testsupport {

/// `<temp>/<name>-<pid>`, created when missing; it goes with the process.
inline std::filesystem::path ProcessTempDir(const std::string& name) {
    struct Owned {
        std::filesystem::path path;
        ~Owned() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static std::map<std::string, Owned> dirs;
    Owned& dir = dirs[name];
    if (dir.path.empty()) dir.path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir.path);
    return dir.path;
}

}  // namespace testsupport

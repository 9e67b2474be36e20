#pragma once
// The developer's scripts (the cloud sync and the like) run by name from one configured folder, never as a shell
// line: the name is one file name (no path separator, not "." or ".."), the file must be in the folder, and each
// argument reaches the script as one argument whatever it holds. Output goes to the log (see RunTerminal).
#include <filesystem>
#include <string>
#include <vector>

class EditorScripts {
public:
    EditorScripts() = delete;

    /// Runs `name` from `folder` with `args`. False, with an error line, when the folder is not set or missing, the
    /// name is refused or missing, the script cannot start, or it ends with anything but exit code 0.
    static bool Run(const std::filesystem::path& folder, const std::string& name,
                    const std::vector<std::string>& args);
    /// Whether `name` is a plain file name a script may have.
    static bool IsPlainName(const std::string& name);
};

#pragma once
// A developer tool of tester builds: runs one of the game's own shell scripts with "sh" and writes what it prints
// to the engine log. The script is started with an argument vector, never through a shell line, and only from the
// script folder; it blocks the calling thread (and with it the frame loop) until the script has ended.
//
//     RunTerminal::Instance()->RunShell({"sync_levels.sh", "--sheet", sheetId});
//
// Log entries (straight to the engine log, whatever ZorvLog's level): "Executing shell script: <line>", the
// captured standard output, a second read of it after the script ended (normally empty), then
// "Finished shell script: <line>", or an error line when the script could not start or did not exit with 0.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"

namespace Zorv {

class RunTerminal : public ZorvSingleton<RunTerminal> {
public:
    /// Standard output beyond this many bytes is read and dropped, so a chatty script cannot exhaust memory.
    static constexpr size_t MAX_OUTPUT_BYTES = 1024 * 1024;

    /// Runs the script `scriptAndArgs[0]` (relative to ScriptFolder, or an absolute path inside it) with "sh",
    /// handing the other elements to it as separate arguments. Answers true only when the script ran and exited
    /// with 0; refuses (error line, false) outside tester builds (the settings' flag, or an executable that
    /// carries the tester or developer tools), for an empty vector and for a script that is not
    /// a file inside the script folder (after resolving "..", and symbolic links).
    bool RunShell(const std::vector<std::string>& scriptAndArgs);

    /// The folder the scripts must lie in; by default "scripts" beside the assets folder.
    static std::filesystem::path ScriptFolder();
    /// Another folder (tests); empty goes back to the default.
    static void SetScriptFolder(std::filesystem::path folder);

private:
    static std::filesystem::path& FolderSetting();
};

}  // namespace Zorv

/*
 * Checks that scripts may run in this build, resolves the requested script to a real path inside
 * the script folder, and starts it with its standard output on a pipe. The parent closes its own
 * write end, reads the pipe to its end and then collects the exit status; that order keeps the two
 * processes from waiting on each other. Standard error is not redirected.
 */
#include "ZorvLib/Core/RunTerminal.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "Scripts/TesterTool/TesterBuild.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

extern char** environ;

namespace Zorv {
namespace {

// An absolute path, since posix_spawn does not search PATH.
constexpr const char* SHELL = "/bin/sh";

// Joins the parts for log entries. Nothing is quoted, so an argument with a space looks like two
// here, though the script receives it whole.
std::string Line(const std::vector<std::string>& scriptAndArgs) {
    std::string line;
    for (const std::string& part : scriptAndArgs) {
        if (!line.empty()) line += ' ';
        line += part;
    }
    return line;
}

// The script's real path when it is a regular file inside `folder`; empty otherwise.
std::filesystem::path ResolveScript(const std::filesystem::path& folder, const std::string& script) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // canonical() needs an existing path and resolves links and "..", so root and script are later
    // compared in the same form. The error-code overloads turn a missing path into an empty answer
    // instead of an exception.
    const fs::path root = fs::canonical(folder, ec);
    if (ec) return {};
    fs::path candidate = fs::path(script).is_absolute() ? fs::path(script) : root / script;
    const fs::path real = fs::canonical(candidate, ec);
    if (ec || !fs::is_regular_file(real, ec)) return {};
    // Compared by path component, not as text: with root "scripts", a file in a sibling "scripts2"
    // yields a path beginning with ".." and is refused.
    const fs::path inside = real.lexically_relative(root);
    if (inside.empty() || *inside.begin() == ".." || inside == ".") return {};
    return real;
}

// Reads `fd` to its end; keeps at most MAX_OUTPUT_BYTES.
std::string ReadAll(int fd, bool& cut) {
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Once the limit is reached room is 0, but reading goes on: a script whose pipe filled up
        // would block in its write and never end. The caller's flag is set and never cleared, so
        // one flag can serve several reads.
        const size_t room = RunTerminal::MAX_OUTPUT_BYTES - std::min(out.size(), RunTerminal::MAX_OUTPUT_BYTES);
        if (static_cast<size_t>(n) > room) cut = true;
        out.append(buffer, std::min(static_cast<size_t>(n), room));
    }
    return out;
}

}  // namespace

std::filesystem::path& RunTerminal::FolderSetting() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path RunTerminal::ScriptFolder() {
    if (!FolderSetting().empty()) return FolderSetting();
    std::filesystem::path assets = engine::Resources::AssetsDir();
    // A path with a trailing slash has no filename: "game/assets/" first becomes "game/assets", so
    // that the next parent is "game" and the result "game/scripts".
    if (!assets.has_filename()) assets = assets.parent_path();
    return assets.parent_path() / "scripts";
}

void RunTerminal::SetScriptFolder(std::filesystem::path folder) { FolderSetting() = std::move(folder); }

bool RunTerminal::RunShell(const std::vector<std::string>& scriptAndArgs) {
    // A build marked for testers in its settings, or an executable that carries the developer tools.
    if (!ZorvLibSetting::IsTesterBuild() && !TesterBuild::HasTools()) {
        engine::Log::Error("RunTerminal: shell scripts run only in tester builds");
        return false;
    }
    if (scriptAndArgs.empty() || scriptAndArgs.front().empty()) {
        engine::Log::Error("RunTerminal: no script given");
        return false;
    }
    const std::string line = Line(scriptAndArgs);
    const std::filesystem::path script = ResolveScript(ScriptFolder(), scriptAndArgs.front());
    if (script.empty()) {
        engine::Log::Error("RunTerminal: refused, not a script in " + ScriptFolder().string() + ": " +
                           scriptAndArgs.front());
        return false;
    }

    // Since sh reads the file as its argument, the script needs no execute permission.
    std::vector<std::string> argv = {"sh", script.string()};
    argv.insert(argv.end(), scriptAndArgs.begin() + 1, scriptAndArgs.end());
    std::vector<char*> cargv;
    // These pointers refer into argv's strings, so argv must stay unchanged until the spawn has
    // returned.
    for (std::string& arg : argv) cargv.push_back(arg.data());
    cargv.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec drops both pipe ends in the child; the copy that dup2 puts on standard output
    // does not inherit the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        engine::Log::Error("RunTerminal: cannot start " + line + ": " + std::strerror(errno));
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);

    engine::Log::Info("Executing shell script: " + line);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, SHELL, &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The read below ends when no write end is left open, so the parent's own must be closed
    // first.
    close(pipeFds[1]);
    if (started != 0) {
        close(pipeFds[0]);
        // posix_spawn returns its error number, so the text comes from that result and not from
        // errno.
        engine::Log::Error("RunTerminal: cannot start " + line + ": " + std::strerror(started));
        return false;
    }

    bool cut = false;
    // Read before waiting: a script that prints more than the pipe holds could not exit while
    // nobody empties it. A background process that inherited the output also keeps this call
    // waiting.
    engine::Log::Info(ReadAll(pipeFds[0], cut));
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    engine::Log::Info(ReadAll(pipeFds[0], cut));
    close(pipeFds[0]);
    if (cut) {
        engine::Log::Warning("RunTerminal: output beyond " + std::to_string(MAX_OUTPUT_BYTES) + " bytes was dropped");
    }

    if (waited < 0) {
        engine::Log::Error("Shell script could not be waited for: " + line + ": " + std::strerror(errno));
        return false;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        engine::Log::Info("Finished shell script: " + line);
        return true;
    }
    // An exit code exists just for a normal exit; a script killed by a signal is reported by the
    // signal's number instead.
    if (WIFEXITED(status)) {
        engine::Log::Error("Shell script failed with exit code " + std::to_string(WEXITSTATUS(status)) + ": " + line);
    } else {
        engine::Log::Error("Shell script ended by signal " + std::to_string(WTERMSIG(status)) + ": " + line);
    }
    return false;
}

}  // namespace Zorv

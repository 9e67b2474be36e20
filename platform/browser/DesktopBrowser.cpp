#include "platform/browser/DesktopBrowser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

bool DesktopBrowser::OpenURL(const std::string& url) {
    if (IsStoreLink(url)) {
        engine::Log::Warning("Browser: no store app on this desktop");
        return false;
    }
    if (!IsOpenable(url)) {
        engine::Log::Warning("Browser: not an address to open; nothing opens");
        return false;
    }
    return Launch(url);
}

bool DesktopBrowser::Launch(const std::string& url) {
    // The opener gets the address as one argument: no shell reads it.
    std::vector<char*> argv = {const_cast<char*>(OPENER), const_cast<char*>(url.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    pid_t child = 0;
    const int error = posix_spawnp(&child, OPENER, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        engine::Log::Error(std::string("Browser: cannot start ") + OPENER + ": " + std::strerror(error));
        return false;
    }
    // Openers hand the address to the running browser and end; they are reaped without blocking a frame, those
    // still running at the next call.
    static std::vector<pid_t> running;
    running.push_back(child);
    std::erase_if(running, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
    return true;
}

}  // namespace platform

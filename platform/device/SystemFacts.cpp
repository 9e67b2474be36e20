/*
 * Answers with the facts a test installed, if there are any, and otherwise with those read once
 * from uname, the host name and SDL.
 */
#include "platform/device/SystemFacts.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<SystemFacts>& Installed() {
    static std::optional<SystemFacts> facts;
    return facts;
}

SystemFacts ReadMachine() {
    SystemFacts facts;
    utsname name{};
    if (uname(&name) == 0) facts.deviceModel = std::string(name.sysname) + " " + name.machine;
    // The zeroed last byte is kept out of the call, so a name cut short to fit still ends in a
    // terminator.
    char host[256] = {};
    if (gethostname(host, sizeof(host) - 1) == 0) facts.deviceName = host;
    facts.deviceType = "Desktop";
    facts.processorCount = SDL_GetCPUCount();
    facts.systemMemoryMB = SDL_GetSystemRAM();
    // A refresh rate of 0 is SDL's answer for an unspecified one, so it takes the fallback too.
    SDL_DisplayMode mode{};
    // Without a video subsystem there is no display to ask; 60 Hz is what the frame loop paces at.
    facts.refreshRateHz = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0 &&
                                  mode.refresh_rate > 0
                              ? mode.refresh_rate
                              : 60;
    return facts;
}

}  // namespace

SystemFacts SystemFacts::Current() {
    if (Installed()) return *Installed();
    // The first call that finds no installed facts fixes these values for the process; a refresh
    // rate read before SDL's video starts stays at 60.
    static const SystemFacts machine = ReadMachine();
    return machine;
}

// Passing no value uncovers the machine's own facts again.
void SystemFacts::SetForTests(std::optional<SystemFacts> facts) { Installed() = std::move(facts); }

}  // namespace platform

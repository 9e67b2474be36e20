// The plinkory executable: flags, the game's scenes, the engine's loop.
#include <cstdio>

#include "Scenes/SceneList.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"

namespace {

// Where a player's files are: the first thing asked when a save or a log is needed for a bug report.
constexpr const char* FILES_HELP =
    "\nFiles:\n"
    "  The data folder is --data-dir DIR, else $PLINKORY_DATA_DIR, else $XDG_DATA_HOME/Zorv/Plinkory/\n"
    "  (by default ~/.local/share/Zorv/Plinkory/). It holds:\n"
    "  settings.db        the saved game and settings (a damaged file is moved aside as settings.db.corrupt\n"
    "                     and replaced by the last good copy)\n"
    "  settings.db.backup the last good copy, taken after a successful save at most once a minute\n"
    "  plinkory.log       the log, each run appended to the last\n";

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine cl = engine::CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "plinkory: %s (see --help)\n", cl.error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(engine::CommandLine::Usage().c_str(), stdout);
        std::fputs(FILES_HELP, stdout);
        return 0;
    }
    engine::Log::SetMinLevel(cl.logLevel);
    // Game dates follow the engine clock, which the tester tools can offset.
    Zorv::ZorvEngineClock::Install();
    SceneList::RegisterAll();
    engine::App app(cl.options);
    return app.Run();
}

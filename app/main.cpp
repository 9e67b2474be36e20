// The plinkory executable: flags, the game's scenes, the engine's loop.
#include <cstdio>

#include "Scenes/SceneList.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "engine/app/App.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    engine::CommandLine cl = engine::CommandLine::Parse(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "plinkory: %s (see --help)\n", cl.error.c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(engine::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    engine::Log::SetMinLevel(cl.logLevel);
    // Game dates follow the engine clock, which the tester tools can offset.
    Zorv::ZorvEngineClock::Install();
    SceneList::RegisterAll();
    engine::App app(cl.options);
    return app.Run();
}

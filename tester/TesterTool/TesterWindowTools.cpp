#include "tester/TesterTool/TesterWindowTools.h"

#include "engine/core/GameObject.h"
#include "tester/TesterTool/DebugConsoleManager.h"
#include "tester/TesterTool/LogTail.h"
#include "tester/TesterTool/TestLevelsStartup.h"
#include "tester/TesterTool/TestLevelsWindow.h"
#include "tester/TesterTool/TesterFonts.h"

#if __has_include("Scripts/TesterTool/DebugTools.h")
#include "Scripts/TesterTool/DebugTools.h"
#define PLINKORY_HAS_DEBUG_TOOLS 1
#else
#include "engine/app/App.h"
#endif

namespace {

void AddWindow(engine::GameObject& parent) {
    engine::GameObject* go = engine::GameObject::Create("TestLevels", parent.transform());
    go->AddComponent<TestLevelsWindow>();
}

}  // namespace

void RegisterTesterWindowTools() {
    TestLevelsStartup::RegisterFlags();
    TesterFonts::InstallForEveryApp();
    // From the first line of the run, so that the console shows the start-up too.
    tester::LogTail::Shared().Start();
#ifdef PLINKORY_HAS_DEBUG_TOOLS
    // Shown and hidden with the scene's debug tools, that is with tester mode.
    DebugTools::AddContent("TestLevels", AddWindow);
    // The console lives on a root object of its own so that it outlives the scene; made hidden, opened by the window.
    DebugTools::AddContent("DebugConsole", [](engine::GameObject&) { DebugConsoleManager::Ensure(); });
#else
    // Without the scenes' debug-tools object the window stands on a root object of its own, kept for the run.
    engine::App::AddInstaller("tester.window", [](engine::App&) {
        engine::GameObject* root = engine::GameObject::Create("TesterWindow");
        engine::Object::DontDestroyOnLoad(root);
        AddWindow(*root);
        DebugConsoleManager::Ensure();
    });
#endif
}

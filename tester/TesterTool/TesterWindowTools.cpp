#include "tester/TesterTool/TesterWindowTools.h"

#include "Scripts/TesterTool/DebugTools.h"
#include "engine/core/GameObject.h"
#include "tester/TesterTool/DebugConsoleManager.h"
#include "tester/TesterTool/LogTail.h"
#include "tester/TesterTool/TestLevelsStartup.h"
#include "tester/TesterTool/TestLevelsWindow.h"
#include "tester/TesterTool/TesterFonts.h"

void RegisterTesterWindowTools() {
    TestLevelsStartup::RegisterFlags();
    TesterFonts::InstallForEveryApp();
    // From the first line of the run, so that the console shows the start-up too.
    tester::LogTail::Shared().Start();
    // Shown and hidden with the scene's debug tools, that is with tester mode.
    DebugTools::AddContent("TestLevels", [](engine::GameObject& tools) {
        engine::GameObject::Create("TestLevels", tools.transform())->AddComponent<TestLevelsWindow>();
    });
    // The console lives on a root object of its own so that it outlives the scene; made hidden, opened by the window.
    DebugTools::AddContent("DebugConsole", [](engine::GameObject&) { DebugConsoleManager::Ensure(); });
}

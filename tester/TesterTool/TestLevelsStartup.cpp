/*
 * Turns command-line flags into changes to the saved game at launch. RegisterFlags stores the
 * parsed values in the shared options and adds an installer, which creates a component kept across
 * scenes only if an option was given. Awake does the wipe, Start locks levels and schedules the
 * unlock, and OnSceneLoaded opens the requested level the first time the map loads.
 */
#include "tester/TesterTool/TestLevelsStartup.h"

#include <string>

#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/SceneList.h"
#include "Scripts/TesterTool/TestLevels.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "engine/app/App.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "tester/TesterTools.h"
#include "tester/TesterTool/TesterLevelProgress.h"

namespace {

// A level number from the command line: a whole number of at least 1, else the flag's error text.
std::string ReadLevel(const std::string& flag, const std::string& value, int& out) {
    // An empty answer means success. On an error, such as a parsed 0, out keeps its old value.
    const std::optional<int> level = TestLevels::WholeNumber(value);
    if (!level || *level < 1) return flag + " needs a level number of 1 or more, not '" + value + "'";
    out = *level;
    return {};
}

}  // namespace

void TestLevelsStartup::RegisterFlags() {
    tester::AddFlag({"--fresh-start", false,
                     "delete the whole saved game (every setting) and the picture cache before the first scene",
                     [](const std::string&) {
                         options.freshStart = true;
                         return std::string();
                     }});
    tester::AddFlag({"--unlock-till", true, "unlock levels 1 .. N (each with a score of 100) at start",
                     [](const std::string& value) {
                         options.unlock = true;
                         return ReadLevel("--unlock-till", value, options.unlockTill);
                     }});
    tester::AddFlag({"--lock-all", false, "lock every level at start (level 1 stays open, scores are deleted)",
                     [](const std::string&) {
                         options.lockAll = true;
                         return std::string();
                     }});
    tester::AddFlag({"--goto-level", true,
                     "unlock levels 1 .. N and open level N as soon as the map shows (above 20000: no jump)",
                     [](const std::string& value) { return ReadLevel("--goto-level", value, options.gotoLevel); }});
    // The options are read when the installer runs, not here, so the flags have to be parsed by
    // then.
    engine::App::AddInstaller(OBJECT_NAME, [](engine::App&) { CreateIfAsked(); });
}

TestLevelsStartup* TestLevelsStartup::CreateIfAsked() {
    if (!options.Any()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(go);
    return go->AddComponent<TestLevelsStartup>();
}

void TestLevelsStartup::FreshStart() {
    engine::Log::Warning("TestLevels: fresh start: every saved setting and the picture cache are deleted");
    engine::PlayerPrefs::DeleteAll();
    // On disk before anything of the new run is written.
    engine::PlayerPrefs::Save();
    Zorv::DownloadImage::Instance()->Clear();
}

void TestLevelsStartup::Awake() {
    // The wipe precedes the work in Start, so levels unlocked by the same command line are written
    // to the emptied save and survive.
    if (options.freshStart) FreshStart();
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) { OnSceneLoaded(index); });
}

void TestLevelsStartup::Start() {
    // The goto level takes the place of --unlock-till: 50 there with --goto-level 12 gives 12,
    // --unlock-till 50 alone gives 50, and neither gives 0, which unlocks nothing.
    const int unlockTill = options.gotoLevel > 0 ? options.gotoLevel : (options.unlock ? options.unlockTill : 0);
    if (unlockTill > 0) {
        engine::DelayedCalls::Add(this, UNLOCK_DELAY_SECONDS,
                                  [unlockTill] { TesterLevelProgress::UnlockAllLevels(unlockTill); });
    }
    // Locking happens at once while the unlock above waits for its delay, so with both flags the
    // lock comes first.
    if (options.lockAll) TesterLevelProgress::LockAllLevels(TesterLevelProgress::LAST_LEVEL);
    // Only the jump is dropped for such a number; the unlock scheduled above still receives it.
    if (options.gotoLevel > TesterLevelProgress::LAST_LEVEL) {
        engine::Log::Warning("TestLevels: level " + std::to_string(options.gotoLevel) + " is past the last level " +
                             std::to_string(TesterLevelProgress::LAST_LEVEL) + "; no level is opened");
    }
}

// The handler captures this, so it must not stay subscribed after the component is gone.
void TestLevelsStartup::OnDestroy() { engine::SceneManager::sceneLoaded.Remove(this); }

void TestLevelsStartup::OnSceneLoaded(int index) {
    const int level = options.gotoLevel;
    if (gotoCompleted || index != SceneList::MAP || level < 1 || level > TesterLevelProgress::LAST_LEVEL) return;
    // Set before the controller is looked up, so the jump is tried once and later returns to the
    // map stay on the map.
    gotoCompleted = true;
    LevelSelectController::LastVisit = level;
    // The unlock from Start is delayed and may not have run when the map loads, so the levels are
    // opened here too.
    TesterLevelProgress::UnlockAllLevels(level);
    if (!LevelSelectController::HasInstance()) return;
    // PlayGame takes no level, so the number has to be queued before the call.
    LevelSelectController::QueuedLevel = level;
    LevelSelectController::Instance()->PlayGame();
}

#pragma once
// The fixture of the map tests: a headless 540 x 960 Host over the real assets (fresh world, data folder and
// settings store, singletons of a new run, fixed 1/60 s steps), every log line recorded, a seeded random source,
// the level data loaded, the map's hand-over fields at their start values, and helpers that set up saved progress,
// win a level as the level controller does, and load the map.
#include "support/LogRecorder.h"
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Scenes/MapScene.h"
#include "Scenes/SceneList.h"
#include "Scripts/AppConfig.h"
#include "Scripts/ItemManager.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "Scripts/Theme/TextLookup.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Host.h"
#include "engine/testing/InputDriver.h"
#include "support/ArtifactDir.h"
#include "support/ResetGameStatics.h"
#include "support/SandboxSocialLogin.h"

namespace map_test {

using LogLines = testsupport::LogRecorder;

/// The gems the player owns: counted, or granted and still on their way to the counter.
inline int OwnedGems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }

inline engine::testing::HostOptions RealAssets(int width = 540, int height = 960) {
    engine::testing::HostOptions options;
    options.width = width;
    options.height = height;
    options.assetsDir = PLINKORY_ASSETS_DIR;
    return options;
}

class MapTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit MapTest(int width = 540, int height = 960) : host(RealAssets(width, height)), input(host) {
        testsupport::ResetGameStatics();
        Zorv::ZorvEngineClock::Install();
        engine::Clock::FreezeAtMs(START_UTC_MS);
        engine::Random::Seed(20240310);
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
    }
    ~MapTest() override { testsupport::ResetGameStatics(); }

    /// Saved progress: levels 1 .. `highest` unlocked, and `stars` (0 .. 3) earned on every passed level.
    static void Progress(int highest, int stars = 3) {
        LevelPlayerPrefs::SetMaxUnlockedLevel(highest);
        if (stars <= 0) return;
        for (int level = 1; level < highest && level <= 60; ++level) {
            LevelPlayerPrefs::SetScore(level, LevelPlayerPrefs::GetScoreForStar(level, stars));
        }
    }
    /// What the level controller's victory leaves for the map after a win of `level` started from its button.
    static void Win(int level, int stars = 3) {
        LevelSelectController::LastVisit = level;
        LevelPlayerPrefs::SetScore(level, LevelPlayerPrefs::GetScoreForStar(level, stars));
        LevelPlayerPrefs::SetUnlock(level + 1);
        LevelSelectController::needUpdateMoveSquirrelIcon = true;
        LevelSelectController::needShowLevelsComplete = level + 1 > LevelSelectController::MAXLEVEL;
        LevelSelectController::NewUnlockedLevel = std::min(level + 1, LevelSelectController::MAXLEVEL);
    }
    /// Loads the map now and runs its first frame.
    void LoadMap() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::MAP));
        loadTime = engine::Time::time();
        host.Step();
    }
    /// Seconds of game time from now, in frames.
    void Wait(float seconds) { host.Step(static_cast<int>(std::lround(seconds / FRAME))); }
    /// Steps until `pred` holds, at most `seconds`; answers whether it came.
    bool WaitUntil(const std::function<bool()>& pred, float seconds) {
        return host.StepUntil(pred, static_cast<int>(std::lround(seconds / FRAME)));
    }
    /// Game time since the map was loaded.
    float SinceLoad() const { return engine::Time::time() - loadTime; }

    static LevelSelectController* Map() { return LevelSelectController::Instance(); }
    static float CameraY() { return engine::Camera::main()->transform()->position().y; }
    static engine::GameObject* Marker() { return Map()->SquirrelIcon.get(); }
    static engine::Vec3 HolderPosition(int level) {
        return BranchPairSetup::Instance->GetLevel(level)->transform()->position();
    }
    /// Saves the screen under the build folder (test artifacts) and answers the path.
    std::string Screenshot(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("map-screens") / (name + ".png")).string();
        EXPECT_TRUE(host.SaveScreenshot(path)) << path;
        return path;
    }

    /// The screen point (pixels, origin bottom-left) of a world point.
    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    LogLines log;
    engine::testing::Host host;
    engine::testing::InputDriver input;
    float loadTime = 0.0f;
};

}  // namespace map_test

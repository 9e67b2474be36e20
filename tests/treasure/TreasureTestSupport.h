#pragma once
// What the endless-treasure tests share: a headless game on a fresh data folder in a chosen time zone, the device
// clock frozen (moved only by the test), the inventory and the named timers up, the sandbox store connected, and
// map visits: each builds the map's popup parent and the event manager, and leaving destroys them again.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "EndlessTreasure/ET_Box.h"
#include "EndlessTreasure/ET_Constants.h"
#include "EndlessTreasure/ET_Prefab.h"
#include "EndlessTreasure/ET_UI.h"
#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/BoostManager.h"
#include "Scripts/GiftManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Map/ShowAdPopup.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/ui/Canvas.h"
#include "support/LogRecorder.h"
#include "foundation/TestScopes.h"
#include "support/GameHost.h"
#include "support/ResetGameStatics.h"
#include "support/SandboxShop.h"

namespace treasure_test {

namespace fs = std::filesystem;

class TreasureTest : public ::testing::Test {
protected:
    /// 2024-03-10 12:00:00 UTC.
    static constexpr int64_t START_UTC_MS = 1'710'072'000'000;
    static constexpr int FPS = 60;

    explicit TreasureTest(const char* zone = "UTC0") : zone_(zone) {
        std::string pattern = (fs::temp_directory_path() / "plinkory-treasure-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
        folder_ = pattern;
        host_ = testsupport::StartGameHost(folder_, 540, 960, START_UTC_MS);
        Zorv::ZorvEventManager::Instance()->Initialize();
        Zorv::ZorvTween::Instance();
        ItemManager::Instance();
        BoostManager::Instance()->Initialize();
        GiftManager::Instance();
        UnlockManager::Instance()->Initialize();
        shop_ = std::make_unique<testsupport::SandboxShop>(*host_);
        EndlessTreasure::ET_Prefab::Register();
    }
    ~TreasureTest() override {
        Leave();
        shop_.reset();
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Clock::Reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Step(int frames = 1) { host_->Step(frames); }
    void StepSeconds(double seconds) { host_->Step(static_cast<int>(seconds * FPS + 0.5)); }
    /// Moves the device clock without running frames.
    static void Advance(double seconds) {
        engine::Clock::Advance(std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000.0)));
    }
    static void Level(int highest) { LevelPlayerPrefs::SetMaxUnlockedLevel(highest); }
    /// What the seasonal packs do when the welcome offer is seen while the map is open.
    static void SeeWelcomePack() {
        engine::ObscuredPrefs::SetBool("WelcomeSeen", true);
        EndlessTreasureManager::SetEventStartTimer(1);
    }

    /// The map opens: its popup parent and the event manager, which decides on its first frame.
    EndlessTreasureManager* Visit() {
        Leave();
        canvas_ = UiBuilder::CreateCanvas("MapUI", engine::Canvas::DEFAULT_LAYER, 0)->gameObject();
        engine::GameObject* scheduler = engine::GameObject::Create("ShowAdPopup", canvas_->transform());
        scheduler->AddComponent<ShowAdPopup>()->UIParent = UiBuilder::Stretch("MapPopups", canvas_->transform());
        engine::GameObject* go = engine::GameObject::Create("EndlessTreasureManager", canvas_->transform());
        auto* manager = go->AddComponent<EndlessTreasureManager>();
        Step(2);
        return manager;
    }
    /// The map closes (the manager saves).
    void Leave() {
        if (!canvas_) return;
        engine::Object::Destroy(canvas_.get());
        canvas_.reset();
        Step(2);
    }

    static EndlessTreasureManager* Manager() {
        return EndlessTreasureManager::HasInstance() ? EndlessTreasureManager::Instance() : nullptr;
    }
    /// Seconds until the start gate is due (negative once due).
    static double GateLeft() {
        const auto& timers = Zorv::ZorvEventManager::Instance()->eventDict;
        const auto it = timers.find(EndlessTreasureManager::EVENT_READY_KEY);
        return it == timers.end() ? -1.0 : (it->second.nextHit - ZorvUnbiasedTime::Now()).TotalSeconds();
    }
    static int Gems() { return ItemManager::Gems + ItemManager::Instance()->PendingGems(); }
    static int Boosts(BoostType kind) { return BoostManager::Instance()->GetBoostCount(kind); }

    platform::SandboxStore& store() { return shop_->store(); }
    testsupport::LogRecorder log;

private:
    foundation_test::ScopedTimeZone zone_;
    fs::path folder_;
    std::unique_ptr<engine::testing::Host> host_;
    std::unique_ptr<testsupport::SandboxShop> shop_;
    engine::Ref<engine::GameObject> canvas_;
};

}  // namespace treasure_test

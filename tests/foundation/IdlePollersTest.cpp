// The managers that poll a platform service stop coming by every frame while the service has nothing queued, and
// an answer still reaches the game at the very Poll it reached before: the next frame when asked between frames,
// the same frame when asked by a behaviour that runs before the manager.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "HostedTest.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Currency/BillingManager.h"
#include "ZorvSocial/Core/FbAppRequestManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/ads/SandboxAds.h"
#include "platform/gameservice/GameService.h"
#include "platform/share/SocialDialogs.h"
#include "platform/social/Social.h"
#include "platform/store/Store.h"

namespace {

// Runs `ask` once, inside its own Update, when armed.
class Asker : public engine::Component {
public:
    std::function<void()> ask;

protected:
    void Update() override {
        if (!ask) return;
        auto once = std::move(ask);
        ask = nullptr;
        once();
    }
};

class CountingStoreListener : public platform::StoreListener {
public:
    int* heard = nullptr;
    void OnInitialized() override { ++*heard; }
    void OnInitializeFailed(platform::InitializationFailureReason, const std::string&) override { ++*heard; }
    platform::PurchaseProcessingResult ProcessPurchase(const platform::StoreProduct&) override {
        return platform::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailure(const platform::StoreProduct&, platform::PurchaseFailureReason) override {}
    void OnDeferredPurchase(const platform::StoreProduct&) override {}
};

struct PollerCase {
    const char* name;
    // Makes the manager; answers it.
    std::function<engine::Component*()> make;
    // Asks its service for something whose answer counts `heard` up.
    std::function<void(int& heard)> ask;
};

void PrintTo(const PollerCase& c, std::ostream* os) { *os << c.name; }

CountingStoreListener storeListener;

const PollerCase kPollers[] = {
    {"GameService", [] { return static_cast<engine::Component*>(Zorv::ZorvGameServiceManager::Instance()); },
     [](int& heard) { platform::GameService::Current().ReportScore("lb", 5, [&heard](bool) { ++heard; }); }},
    {"Social", [] { return static_cast<engine::Component*>(SPFacebook::Instance()); },
     [](int& heard) {
         platform::Social::Current().LogInWithReadPermissions({}, [&heard](const platform::SocialLoginResult&) { ++heard; });
     }},
    {"ShareDialogs", [] { return static_cast<engine::Component*>(FbAppRequestManager::Instance()); },
     [](int& heard) { platform::SocialDialogs::Current().ShareLink({}, [&heard](const platform::ShareResult&) { ++heard; }); }},
    {"Store", [] { return static_cast<engine::Component*>(Zorv::BillingManager::Instance()); },
     [](int& heard) {
         storeListener.heard = &heard;
         platform::Store::Current().Initialize(&storeListener, {});
     }},
};

class IdlePollersTest : public foundation_test::HostedTest, public ::testing::WithParamInterface<PollerCase> {
protected:
    IdlePollersTest() {
        platform::GameService::SetCurrent(nullptr);
        platform::Social::SetCurrent(nullptr);
        platform::SocialDialogs::SetCurrent(nullptr);
        platform::Store::SetCurrent(nullptr);
    }
    ~IdlePollersTest() override { platform::Store::SetCurrent(nullptr); }

    // Frames until the manager's service has nothing left from the manager's own start.
    void Settle(engine::Component* manager) {
        ASSERT_TRUE(host.StepUntil([&] { return manager->updateSleeping(); }, 600)) << "never went idle";
    }
};

TEST_P(IdlePollersTest, AnAnswerAskedBetweenFramesArrivesInTheNextFrame) {
    engine::Component* manager = GetParam().make();
    Settle(manager);
    int heard = 0;
    GetParam().ask(heard);
    EXPECT_EQ(heard, 0) << "never inside the call that asked";
    host.Step();
    EXPECT_EQ(heard, 1);
    host.Step(2);
    EXPECT_TRUE(manager->updateSleeping()) << "idle again once the answer went";
}

TEST_P(IdlePollersTest, AnAnswerAskedBeforeTheManagersTurnArrivesInTheSameFrame) {
    // Update runs in joining order: the asker before the manager, the witness after it.
    auto* asker = engine::GameObject::Create("Asker")->AddComponent<Asker>();
    engine::Component* manager = GetParam().make();
    auto* witness = engine::GameObject::Create("Witness")->AddComponent<Asker>();
    Settle(manager);
    int heard = 0;
    int heardByWitness = -1;
    asker->ask = [&] { GetParam().ask(heard); };
    witness->ask = [&] { heardByWitness = heard; };
    host.Step();
    EXPECT_EQ(heardByWitness, 1) << "delivered by the manager's Poll in the frame that asked";
}

INSTANTIATE_TEST_SUITE_P(Services, IdlePollersTest, ::testing::ValuesIn(kPollers),
                         [](const auto& info) { return std::string(info.param.name); });

class IdleAdsTest : public foundation_test::HostedTest {};

TEST_F(IdleAdsTest, AnAdMadeReadyWhileTheManagerSleepsIsHeardAtTheNextPoll) {
    auto ads = std::make_shared<platform::SandboxAds>();
    platform::Ads::SetCurrent(ads);
    Zorv::AdvManager* manager = Zorv::AdvManager::Instance();
    ASSERT_TRUE(host.StepUntil([&] { return manager->updateSleeping(); }, 600));
    ads->trace.clear();
    ads->MakeReady(platform::AdKind::Rewarded);
    host.Step();
    EXPECT_EQ(ads->trace, (std::vector<std::string>{"ready rewarded", "loaded rewarded"}));
    platform::Ads::SetCurrent(nullptr);
}

class IdleTimersTest : public foundation_test::HostedTest {};

TEST_F(IdleTimersTest, TheThrottledTickAndTheDispatcherSleepBetweenTheirPasses) {
    Zorv::ZorvUpdateManager* ticks = Zorv::ZorvUpdateManager::Instance();
    Zorv::ZorvMainThreadDispatcher* dispatcher = Zorv::ZorvMainThreadDispatcher::Instance();
    host.Step(2);
    EXPECT_TRUE(ticks->updateSleeping()) << "no seat taken: nothing to wait for";
    EXPECT_TRUE(dispatcher->updateSleeping()) << "within a tenth of its last pass";
    const int runs = engine::World::UpdateRunCount();
    // A seat taken while the tick sleeps ticks at once, on the next pass, as it did when every frame came by.
    struct Counter : Zorv::IUpdate {
        int ticks = 0;
        void ZorvUpdate() override { ++ticks; }
    } counter;
    Zorv::ZorvUpdateManager::Register(&counter, 0.25f, true);
    EXPECT_EQ(engine::World::UpdateRunCount(), runs + 1);
    host.Step();
    EXPECT_EQ(counter.ticks, 1);
    host.Step(20);
    EXPECT_EQ(counter.ticks, 2) << "0.25 s later";
    Zorv::ZorvUpdateManager::DeRegister(std::optional<int>(1));
}

}  // namespace

// The rate prompts of a won level, from the game's side: online on the Amazon flavour with a prompt due, the win
// opens the game's own rate panel; offline, or on the other flavour at a level that is not a rate level, nothing
// is asked of the platform and no panel opens.
#include <memory>
#include <string>

#include "GameSceneTestSupport.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Scripts/RateDialog.h"
#include "Scripts/RateDialogUI.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "platform/rate/SandboxRatePrompt.h"

namespace gamescene_test {
namespace {

using Platform = Zorv::ZorvLibSetting::AndroidPlatform;
using Status = Zorv::ZorvReachability::InternetStatus;

struct RateCase {
    const char* name;
    Platform flavour;
    bool online;
    bool panel;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class GameSceneRatePromptTest : public GameSceneTest, public ::testing::WithParamInterface<RateCase> {
protected:
    GameSceneRatePromptTest() {
        prompt = std::make_shared<platform::SandboxRatePrompt>();
        platform::RatePrompt::SetCurrent(prompt);
        Zorv::ZorvLibSetting::setAndroidPlatform(GetParam().flavour);
        Zorv::ZorvReachability* net = Zorv::ZorvReachability::Instance();
        net->pingStatus = net->osStatus = GetParam().online ? Status::Online : Status::Offline;
    }
    ~GameSceneRatePromptTest() override {
        platform::RatePrompt::SetCurrent(nullptr);
        Zorv::ZorvLibSetting::setAndroidPlatform(Platform::GOOGLE);
    }
    static bool PanelOpen() {
        return RateDialog::HasInstance() && RateDialog::Instance()->content &&
               RateDialog::Instance()->content->gameObject()->activeInHierarchy();
    }

    std::shared_ptr<platform::SandboxRatePrompt> prompt;
};

TEST_P(GameSceneRatePromptTest, AWonLevelAsksForARatingOnlyWhereItShould) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(RateDialog::HasInstance());
    for (const ScriptedShot& shot : WinScript()) {
        ASSERT_TRUE(WaitForShot());
        ForceLoaded(shot.colour);
        ShootAt(shot.target);
        ASSERT_TRUE(StepUntil([this] { return Rules().IsStill() || Rules().IsLevelOver(); }));
    }
    ASSERT_TRUE(StepUntil([this] { return Rules().phase() == LevelPhase::WinMenu; }, 20000));
    host->Step(60);
    EXPECT_EQ(PanelOpen(), GetParam().panel);
    // The level's number is not a native rate level: the store's page is never asked for from here.
    for (const std::string& call : prompt->trace) EXPECT_NE(call, "OpenRatingPage");
}

INSTANTIATE_TEST_SUITE_P(Flavours, GameSceneRatePromptTest,
                         ::testing::Values(RateCase{"AmazonOnline", Platform::AMAZON, true, true},
                                           RateCase{"AmazonOffline", Platform::AMAZON, false, false},
                                           RateCase{"GoogleOnline", Platform::GOOGLE, true, false}),
                         [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamescene_test

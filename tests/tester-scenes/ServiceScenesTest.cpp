// The scenes that exercise one service each, seen from the outside: what they log, open and show.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Scripts/Map/UnlockUI.h"
#include "Scripts/RateDialog.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Special/EnvironmentEffects.h"
#include "TestScenesFixture.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"
#include "ZorvLib/Serializers/ZorvCrypter.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/ui/Text.h"
#include "support/SandboxShop.h"
#include "tester/TestScenes/BuyDialogTest.h"
#include "tester/TestScenes/LingoText.h"
#include "tester/TestScenes/TestAnimations.h"
#include "tester/TestScenes/TestEnvironmentEffects.h"
#include "tester/TestScenes/TestUnlockUI.h"
#include "tester/TestScenes/ZorvTextSetter.h"

namespace scenes_test {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ServiceScenesTest : public TestScenesTest {};

TEST_F(ServiceScenesTest, TheJsonSetIsTrueBeforeAndAfterItsRoundTrip) {
    Open("TestJsonConvert");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestJsonConvert: [\"0\"]"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestJsonConvert: True : Before [\"1\",\"2\",\"3\"]"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TestJsonConvert: True : After [\"1\",\"2\",\"3\"]"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Json convert failed"), 0);
}

TEST_F(ServiceScenesTest, TheBuyButtonOffersGemLargeFirstThenAPack) {
    // The shop is in place before the scene opens. As a local it is also destroyed before the
    // fixture's host, which it was given.
    testsupport::SandboxShop shop(host);
    Open("BuyDialogTest");
    auto* test = engine::FindObjectOfType<tester::BuyDialogTest>();
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->mytext->text(), "GemLarge");

    // The button stands 300 reference pixels below the middle: (270, 630) on this 540 x 960 screen.
    host.Click(270, 630);
    host.Step(3);
    auto* offer = engine::FindObjectOfType<ZorvDialogUI>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->titleText->text(), BuyDialog::Instance()->GetItemTitle("GemLarge"));
    const std::set<std::string> packs = {"WelcomePack", "PremiumPack"};
    // The press has already moved itemId on to the next offer. It is kept here because the second
    // press changes itemId again, while the dialog that press opens must show this one.
    const std::string next = test->itemId;
    EXPECT_EQ(packs.count(next), 1u) << next;
    EXPECT_EQ(test->mytext->text(), next);

    offer->Close();
    // Leaves the closed dialog time to go away before the same button is pressed again.
    host.Step(90);
    host.Click(270, 630);
    host.Step(3);
    auto* pack = engine::FindObjectOfType<ZorvPackDialogUI>();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->titleText->text(), BuyDialog::Instance()->GetItemTitle(next));
    // The third choice is again one of the packs; it may or may not repeat the previous one, so
    // the test accepts both.
    EXPECT_EQ(packs.count(test->itemId), 1u);
}

// The tap is the centre of the Dragon button: on a 540 x 960 screen the box starts at (440, 680),
// and half of 80 x 50 added gives (480, 705).
TEST_F(ServiceScenesTest, TheUnlockButtonsOpenTheMapsAnnouncements) {
    Open("TestUnlockUI");
    ASSERT_TRUE(UnlockUI::HasInstance());
    // The "Dragon" button: 80 x 50 at (W - 100, H / 2 + 200).
    Tap(480.0f, 705.0f);
    host.Step(30);
    EXPECT_TRUE(UnlockUI::Instance()->IsOpen());
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Unlocking Dragon: Dragon"), 1);
    Screenshot("TestUnlockUI-dragon");
}

TEST_F(ServiceScenesTest, TheRatePromptOpensAfterASecondAndAgainFiveSecondsLater) {
    Open("TestDummy");
    ASSERT_TRUE(RateDialog::HasInstance());
    // Looks at the content's visibility, because the dialog's instance exists from the start and
    // says nothing about whether the prompt is showing.
    auto open = [] {
        RateDialog* rate = RateDialog::Instance();
        return rate->content && rate->content->gameObject()->activeInHierarchy();
    };
    // Open has run 5 frames by now, well short of the 60 that make a second.
    EXPECT_FALSE(open());
    host.Step(60);
    EXPECT_TRUE(open());
    // Hidden by hand, so the second opening can be seen as a change. After that 240 frames are too
    // few for five seconds, and 240 + 70 = 310 are just past the 300 needed.
    RateDialog::Instance()->content->gameObject()->SetActive(false);
    host.Step(240);
    EXPECT_FALSE(open());
    host.Step(70);
    EXPECT_TRUE(open());
}

TEST_F(ServiceScenesTest, TheLanguageButtonSwitchesAmongEnglishChineseAndFrench) {
    Open("LingoText");
    const std::set<std::string> languages = {"EN", "ZH", "FR"};
    std::set<std::string> seen;
    // Each round checks the current language before tapping, so the starting one counts too. A
    // press is not required to bring a new language, which is why the end asks for two different
    // ones rather than all three.
    for (int press = 0; press < 12; ++press) {
        const std::string code = TextStrings::Instance()->LanguageCode;
        EXPECT_EQ(languages.count(code), 1u) << code;
        seen.insert(code);
        const auto* sample = engine::GameObject::Find("Sample")->GetComponent<engine::Text>();
        // The label must match the table's text for the current language, so a switch that changed
        // the code and left the label behind would fail.
        EXPECT_EQ(sample->text(), TextStrings::Get(Localization::rowIds::ID_PLAY));
        Tap(110.0f, 60.0f);
    }
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(ServiceScenesTest, TestTurnsDebugLoggingOnAndSaysHello) {
    Open("Test");
    // The level is a static; the fixture's destructor puts it back to LEVEL_INFO for the tests
    // that follow.
    EXPECT_EQ(ZorvLog::loggingLevel, ZorvLog::LEVEL_DEBUG);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "hello"), 1);
}

TEST_F(ServiceScenesTest, TheCipherSceneLogsItsEncryptionAndDecryptions) {
    Open("ZorvCrypterTest");
    // The expected text is computed with the same call instead of being written out, so the check
    // relies on Encrypt giving equal output for equal input.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, Zorv::ZorvCrypter::Encrypt("Plinkory", "")), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "tester's round trip"), 1);
}

TEST_F(ServiceScenesTest, TheLabelFollowsItsTextField) {
    Open("ZorvTextSetter");
    auto* setter = engine::FindObjectOfType<tester::ZorvTextSetter>();
    ASSERT_NE(setter, nullptr);
    EXPECT_EQ(setter->text, "Plinkory");
    setter->text = "Bubbles!";
    // Assigning the field alone does not touch the label; the component copies it over during the
    // next frame.
    host.Step();
    EXPECT_EQ(setter->gameObject()->GetComponent<ZorvText>()->Get(), "Bubbles!");
}

TEST_F(ServiceScenesTest, EveryFigureUnderTheAnimationsScenePlaysTheChosenState) {
    Open("TestAnimations");
    auto* test = engine::FindObjectOfType<tester::TestAnimations>();
    ASSERT_NE(test, nullptr);
    ASSERT_EQ(test->figures.size(), 3u);
    // Writing Anim is a request that the next frame carries out for the figures, with preAnim then
    // holding the name of the state applied.
    test->Anim = tester::TestAnimations::AnimationNames::Win;
    host.Step();
    EXPECT_EQ(test->preAnim, "Win");
    for (const auto& figure : test->figures) EXPECT_EQ(figure->AnimationName(), "Win");
}

TEST_F(ServiceScenesTest, OneWeatherEffectShowsAtATime) {
    Open("TestEnvironmentEffects");
    auto* holder = engine::FindObjectOfType<EnvironmentEffects>();
    ASSERT_NE(holder, nullptr);
    // Collects the numbers of the effects whose objects are active, skipping entries without an
    // object. Comparing the whole set also proves that the others are hidden.
    auto shown = [&] {
        std::set<int> names;
        for (const auto& e : holder->effects) {
            if (e.obj && e.obj->activeSelf()) names.insert(static_cast<int>(e.name));
        }
        return names;
    };
    EXPECT_EQ(shown(), std::set<int>{1});
    auto* test = engine::FindObjectOfType<tester::TestEnvironmentEffects>();
    test->testBg = 3;
    test->Show();
    // No frame is stepped in between: Show has to swap the effects before it returns.
    EXPECT_EQ(shown(), std::set<int>{3});
}

}  // namespace
}  // namespace scenes_test

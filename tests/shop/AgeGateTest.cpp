// The parental gate: where it asks (Android builds but the Amazon flavour), its questions, its three attempts, what
// counts as an attempt, and that only the right answer buys.
#include "ShopTestSupport.h"

#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/AgeGateUI.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/core/Random.h"
#include "platform/device/TestDevice.h"
#include "support/ParamNames.h"

namespace shop_test {
namespace {

using Ids = Zorv::ProductIds;
using Flavour = Zorv::ZorvLibSetting::AndroidPlatform;

// Builds the gate by hand: a manager and its UI on one root, with a child panel holding the five
// labels. Tests enter through AgeGateManager::ShowAgeGate and then see whether a purchase reached
// billing.
class AgeGateTest : public ShopTest {
protected:
    AgeGateTest() {
        // The test device replaces the current platform, so a case can pose as Android, iOS or
        // desktop by setting one field.
        device = std::make_shared<platform::TestDevice>();
        platform::Device::SetCurrent(device);
        engine::GameObject* root = engine::GameObject::Create("AgeGate");
        auto* manager = root->AddComponent<AgeGateManager>();
        // The panel is a child of the object that holds the gate component, so hiding the panel
        // leaves the component itself active.
        engine::GameObject* panel = engine::GameObject::Create("AgeGatePanel", root->transform());
        gate = root->AddComponent<AgeGateUI>();
        gate->popupPanel = panel;
        gate->number1Text = Label("Number1", panel);
        gate->number2Text = Label("Number2", panel);
        gate->operationText = Label("Operation", panel);
        gate->answerInput = Label("Answer", panel);
        gate->attemptsText = Label("Attempts", panel);
        manager->ageGate = gate;
        panel->SetActive(false);
    }
    // The flavour and the current device are global, so both are put back before the next test.
    ~AgeGateTest() override {
        Zorv::ZorvLibSetting::setAndroidPlatform(Flavour::GOOGLE);
        platform::Device::SetCurrent(nullptr);
    }

    // The engine text is added before the ZorvText on the same object, so the wrapper has
    // something to write to.
    static ZorvText* Label(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
        go->AddComponent<engine::Text>();
        return go->AddComponent<ZorvText>();
    }
    // Goes through the text field and the enter button as a player would, so parsing and attempt
    // counting are part of the test.
    void Answer(int value) {
        gate->SetAnswer(std::to_string(value));
        gate->OnEnterButtonClicked();
    }

    std::shared_ptr<platform::TestDevice> device;
    engine::Ref<AgeGateUI> gate;
};

struct WhereCase {
    const char* name;
    platform::RuntimePlatform platform;
    Flavour flavour;
    bool asks;
};

class GateWhereTest : public AgeGateTest, public ::testing::WithParamInterface<WhereCase> {};

// Where the gate asks, the purchase is held back and none is traced. Elsewhere the same call goes
// straight on to one purchase. The count is read before the second product is requested.
TEST_P(GateWhereTest, OnlyAndroidBuildsOtherThanAmazonAsk) {
    const WhereCase& c = GetParam();
    device->platform = c.platform;
    Zorv::ZorvLibSetting::setAndroidPlatform(c.flavour);
    AgeGateManager::ShowAgeGate(Ids::GOLD_S, "Shop");
    EXPECT_EQ(gate->IsOpen(), c.asks);
    EXPECT_EQ(Traced("purchase"), c.asks ? 0 : 1);
    AgeGateManager::ShowAgeGate(Ids::VIP_WEEKLY_SUBSCRIPTION, "SubscriptionPopUp");
    if (!c.asks) {
        // The log line joins product and source without a separator: weeklypass followed by
        // SubscriptionPopUp.
        EXPECT_TRUE(log.Contains("Billing purchase = weeklypassSubscriptionPopUp"));
    }
}

// The iOS and desktop rows carry the Google flavour and still do not ask, which shows that flavour
// matters on Android alone.
INSTANTIATE_TEST_SUITE_P(Builds, GateWhereTest,
                         ::testing::Values(WhereCase{"GooglePlay", platform::RuntimePlatform::Android, Flavour::GOOGLE, true},
                                           WhereCase{"Amazon", platform::RuntimePlatform::Android, Flavour::AMAZON, false},
                                           WhereCase{"Ios", platform::RuntimePlatform::IPhonePlayer, Flavour::GOOGLE, false},
                                           WhereCase{"Desktop", platform::RuntimePlatform::LinuxPlayer, Flavour::GOOGLE, false}),
                         [](const ::testing::TestParamInfo<WhereCase>& info) { return std::string(info.param.name); });

TEST_F(AgeGateTest, QuestionsAreSumsAndDifferencesBelowAHundredAndNeverNegative) {
    // A fixed seed makes the draws repeatable, so the counts at the end cannot fail by chance from
    // run to run.
    engine::Random::Seed(3);
    int sums = 0;
    int differences = 0;
    bool zeroMinusZero = false;
    for (int i = 0; i < 20000; ++i) {
        gate->GenerateRandomQuestion();
        const int a = gate->Number1();
        const int b = gate->Number2();
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 100);
        if (gate->IsSubtraction()) {
            ++differences;
            // The second number may not exceed the first, which keeps differences from going
            // negative. The edge is 0 - 0, which must turn up at least once.
            ASSERT_LE(b, a);
            ASSERT_EQ(gate->correctAnswer, a - b);
            zeroMinusZero = zeroMinusZero || (a == 0 && b == 0);
        } else {
            ++sums;
            ASSERT_LT(b, 100);
            ASSERT_EQ(gate->correctAnswer, a + b);
        }
        ASSERT_EQ(gate->operationText->Get(), gate->IsSubtraction() ? "-" : "+");
    }
    // An even split of 20000 questions gives about 10000 of each kind, so 9000 leaves room for
    // scatter but catches a lopsided choice.
    EXPECT_GT(sums, 9000);
    EXPECT_GT(differences, 9000);
    EXPECT_TRUE(zeroMinusZero);
}

TEST_F(AgeGateTest, AnAnswerThatIsNotANumberUsesNoAttempt) {
    AgeGateManager::ShowAgeGate(Ids::GOLD_S, "Shop");
    ASSERT_TRUE(gate->IsOpen());
    // The text has to be a number as a whole: "12a" is refused and not read as 12, and a lone
    // minus sign counts as no number.
    for (const char* typed : {"", "abc", "12a", "-"}) {
        gate->SetAnswer(typed);
        gate->OnEnterButtonClicked();
        // A refused entry costs nothing, but the field is emptied so that the player starts
        // afresh.
        EXPECT_EQ(gate->attempts, 3) << typed;
        EXPECT_EQ(gate->Answer(), "") << typed;
        EXPECT_TRUE(gate->IsOpen()) << typed;
    }
    // Four refusals give four toasts, so equal messages are not merged. Twelve seconds leave time
    // for them to show one after another.
    EXPECT_EQ(ToastsOver(12.0f), std::vector<std::string>(4, "Please enter a number"));
}

TEST_F(AgeGateTest, TwoWrongAnswersThenTheRightOneBuys) {
    AgeGateManager::ShowAgeGate(Ids::GOLD_M, "BuyDialog.Map");
    EXPECT_EQ(gate->attemptsText->Get(), "Attempts left: 3");
    const int right = gate->correctAnswer;
    // Adding to the right answer is sure to give a wrong one, whatever question was drawn.
    Answer(right + 1);
    EXPECT_EQ(ToastsOver(3.0f), std::vector<std::string>{"Please try again. Attempts left: 2"});
    Answer(right + 2);
    EXPECT_EQ(gate->correctAnswer, right) << "the question stays between attempts";
    EXPECT_EQ(gate->attemptsText->Get(), "Attempts left: 1");
    EXPECT_EQ(Traced("purchase"), 0);
    Answer(right);
    // The right answer still counts on the last attempt. It closes the gate and lets exactly one
    // purchase through.
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(Traced("purchase"), 1);
    ASSERT_TRUE(billing().CapturedRequest().has_value());
    // The source given to the gate must reach billing unchanged after the detour through the
    // question.
    EXPECT_EQ(billing().CapturedRequest()->source, "BuyDialog.Map");
}

TEST_F(AgeGateTest, ThreeWrongAnswersCloseItWithoutBuying) {
    AgeGateManager::ShowAgeGate(Ids::GOLD_M, "Shop");
    const int right = gate->correctAnswer;
    // Offsets of 1, 2 and 3 are all wrong, and the third uses up the last attempt.
    for (int i = 1; i <= 3; ++i) Answer(right + i);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(Traced("purchase"), 0);
    // Billing must not be left marked as busy, or the purchase that was turned down could block
    // the next one.
    EXPECT_FALSE(billing().IsProcessing);

    // The next purchase asks again, with three attempts and a new question.
    AgeGateManager::ShowAgeGate(Ids::GOLD_M, "Shop");
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_EQ(gate->attempts, 3);
}

TEST_F(AgeGateTest, ThePadTypesDigitsUpToFourAndErases) {
    AgeGateManager::ShowAgeGate(Ids::GOLD_S, "");
    // Five digits are typed and the fifth is dropped: 1, 9, 8, 7 stay and 6 is ignored.
    for (int d : {1, 9, 8, 7, 6}) gate->TypeDigit(d);
    EXPECT_EQ(gate->Answer(), "1987");
    gate->EraseDigit();
    // Read from the label this time, so erasing must update what the player sees as well as the
    // stored answer.
    EXPECT_EQ(gate->answerInput->Get(), "198");
}

TEST_F(AgeGateTest, AGateWithoutItsPanelBuysNothing) {
    // With no gate to ask the question, the manager logs the problem and drops the purchase. It
    // does not fall back to buying without an answer.
    AgeGateManager::Instance()->ageGate = nullptr;
    AgeGateManager::ShowAgeGate(Ids::GOLD_S, "");
    EXPECT_TRUE(log.Contains("AgeGate reference is not set in AgeGateManager."));
    EXPECT_EQ(Traced("purchase"), 0);
}

}  // namespace
}  // namespace shop_test

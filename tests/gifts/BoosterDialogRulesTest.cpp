// The booster dialog's rules as tables: what a press comes to in each phase and stock, the bundle prices with
// their discounts rounded down to multiples of 5, and the reasons shown for a booster that would do nothing.
#include <string>

#include "GiftTestSupport.h"
#include "Scripts/BoostDialogUI.h"
#include "Scripts/BuyBoostItemUI.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "support/ParamNames.h"

namespace gifts_test {
namespace {

using Press = BoostDialogUI::Press;

// One row holds the five arguments of Decide and the outcome they must give; the name labels the
// case in the test output.
struct PressCase {
    const char* name;
    BoostType kind;
    bool gameActive;
    bool picked;
    int held;
    bool useful;
    Press outcome;
};

// The rows also fix which rule wins. The wrong phase beats stock and usefulness. Before a level,
// usefulness is ignored, and a picked booster is unpicked even with none left. In a level, a
// useless booster is refused before the stock is looked at, so Magic with none held gives Refuse
// and not Buy.
const PressCase PRESSES[] = {
    {"PreLevelDuringALevel", BoostType::Arrow, true, false, 3, true, Press::WrongPhase},
    {"PreLevelHeld", BoostType::Arrow, false, false, 1, false, Press::Pick},
    {"PreLevelPickedWithNoneLeft", BoostType::DoubleScore, false, true, 0, false, Press::Unpick},
    {"PreLevelNoneHeld", BoostType::PlusBalls, false, false, 0, false, Press::Buy},
    {"InLevelOutsideALevel", BoostType::Bomb, false, false, 3, true, Press::WrongPhase},
    {"InLevelUseless", BoostType::Bomb, true, false, 3, false, Press::Refuse},
    {"InLevelUselessAndNoneHeld", BoostType::Magic, true, false, 0, false, Press::Refuse},
    {"InLevelHeld", BoostType::Snake, true, false, 1, true, Press::Use},
    {"InLevelNoneHeld", BoostType::Fireball, true, false, 0, true, Press::Buy},
    {"ThreeBomberHasNoPanel", BoostType::ThreeBomber, true, false, 4, true, Press::NoPanel},
    {"NoneHasNoPanel", BoostType::None, false, false, 1, true, Press::NoPanel},
};

class BoosterPressTest : public ::testing::TestWithParam<PressCase> {};

// Decide is a static function of its arguments, so no dialog or scene has to be built.
TEST_P(BoosterPressTest, APressComesToItsOutcome) {
    const PressCase& c = GetParam();
    EXPECT_EQ(BoostDialogUI::Decide(c.kind, c.gameActive, c.picked, c.held, c.useful), c.outcome);
}

// Each row becomes a test of its own, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Boosters, BoosterPressTest, ::testing::ValuesIn(PRESSES), testsupport::CaseName{});

struct PriceCase {
    const char* name;
    int unit;
    int count;
    int price;
};

// Small bundles pay the full price and are not rounded: 3 at 7 cost 21, and 4 at 8 cost 32. Five
// and nine get 5 % off: 5 x 10 = 50 becomes 47.5, then 47, then 45. Ten and twenty get 10 % off:
// 10 x 7 = 70 becomes 63, then 60.
const PriceCase PRICES[] = {
    {"OneAt7", 7, 1, 7},       {"ThreeAt7", 7, 3, 21},     {"FiveAt7", 7, 5, 30},  // 33.25 -> 33 -> 30
    {"TenAt7", 7, 10, 60},     {"TwentyAt7", 7, 20, 125},  // 126 -> 125
    {"FiveAt10", 10, 5, 45},   {"TenAt10", 10, 10, 90},    {"FourAt8", 8, 4, 32},
    {"NineAt8", 8, 9, 65},     // 68.4 -> 68 -> 65
    {"TenAt12", 12, 10, 105},  // the price factor 1.5 on 8: 108 -> 105
};

class BundlePriceTest : public ::testing::TestWithParam<PriceCase> {};

// GetCost returns the price of the whole bundle, not of one piece.
TEST_P(BundlePriceTest, BundlesAreDiscountedAndRoundedDownToFives) {
    EXPECT_EQ(BuyBoostItemUI::GetCost(GetParam().unit, GetParam().count), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Boosters, BundlePriceTest, ::testing::ValuesIn(PRICES), testsupport::CaseName{});

// The texts are compared word for word, so rewording one in the dialog means changing it here. The
// two kinds with an empty text are those the dialog gives no reason for.
TEST_F(GiftTest, EveryBoosterHasItsReasonAndOtherKindsHaveNone) {
    struct Case {
        BoostType kind;
        const char* text;
    };
    for (const Case& c : {Case{BoostType::Arrow, "Aim line length is already increased"},
                          Case{BoostType::DoubleScore, "You are already using double score boost"},
                          Case{BoostType::ThreeBubbles, "Third ball is already visible"},
                          Case{BoostType::Magic, "You are already using rainbow boost"},
                          Case{BoostType::Bomb, "You are already using bomb boost"},
                          Case{BoostType::PeekUp, "Peek is already in progress"},
                          Case{BoostType::Fireball, "You are already using fireball boost"},
                          Case{BoostType::Snake, "You are already using vine boost"},
                          Case{BoostType::PlusBalls, ""}, Case{BoostType::ThreeBomber, ""}}) {
        // The kind is added to the message because the loop would otherwise not tell which row
        // failed.
        EXPECT_EQ(BoostDialogUI::GetBlockingReason(c.kind), c.text) << Zorv::ZorvEnum::ToText(c.kind);
    }
}

}  // namespace
}  // namespace gifts_test

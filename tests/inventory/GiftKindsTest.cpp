// The reward vocabulary: stored gift kinds and reasons keep their numbers, a gift prints as [KIND:quantity], only
// gifts made with a reason get an id, and a stored gift without some members reads back as the default gift.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Scripts/GiftManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace inventory_test {
namespace {

using GiftReward = GiftManager::GiftReward;
using GiftType = GiftManager::GiftType;

// Pins the parts of the gift model that saved data relies on: enum numbers, reason names, id
// creation and the JSON shape. The enums are written as numbers, so renumbering a kind or reason
// would change the meaning of gifts already stored. Construction decides whether a gift has an id,
// and the serialization test then carries that choice through to the text.
TEST(GiftKinds, TheStoredNumbersAndTheLabelsStayAsTheyAre) {
    EXPECT_EQ(static_cast<int>(GiftType::THREE_BOMBER), 11);
    EXPECT_EQ(static_cast<int>(GiftType::INFINITE_LIFE), 99);
    EXPECT_EQ(static_cast<int>(ReasonLabel::BoostBuy), 17);
    EXPECT_EQ(static_cast<int>(ReasonLabel::VIPTaskCompleteGift), 29);
    EXPECT_EQ(Zorv::ZorvEnum::ToText(ReasonLabel::FriendReferal_Accept), "FriendReferal_Accept");
    EXPECT_EQ(Zorv::ZorvEnum::ToText(ReasonLabel::EndlessTreasure_Paid), "EndlessTreasure_Paid");
    // Every number from 0 to 29 has its name.
    for (int value = 0; value <= 29; ++value) {
        EXPECT_TRUE(Zorv::ZorvEnum::NameOf(static_cast<ReasonLabel>(value))) << value;
    }
}

TEST(GiftKinds, AGiftPrintsItsKindAndQuantityAndOnlyAReasonGivesItAnId) {
    EXPECT_EQ(GiftReward(GiftType::GEMS, 10).ToString(), "[GEMS:10]");
    // The reason is left out of the printed form, though it does give the gift an id.
    EXPECT_EQ(GiftReward(GiftType::INFINITE_LIFE, 30, ReasonLabel::QuestGift).ToString(), "[INFINITE_LIFE:30]");

    const GiftReward plain;
    EXPECT_EQ(plain.type, GiftType::LIFE);
    EXPECT_EQ(plain.quantity, 1);
    EXPECT_EQ(plain.reason, ReasonLabel::Unknown);
    EXPECT_FALSE(plain.Id);
    EXPECT_FALSE(GiftReward(GiftType::BOMB).Id);
    EXPECT_FALSE(GiftReward(GiftType::BOMB, 3).Id);

    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const GiftReward made(GiftType::SNAKE, 1, ReasonLabel::SpinWheelGift);
        // These are ASSERTs because the lines after them dereference the id and index into it.
        ASSERT_TRUE(made.Id);
        ASSERT_EQ(made.Id->size(), 36u);
        // In the 36 character UUID form, index 14 opens the third group and holds the version
        // digit; 4 marks a random UUID. Index 8 is the first dash.
        EXPECT_EQ((*made.Id)[14], '4');  // a random id
        EXPECT_EQ((*made.Id)[8], '-');
        ids.insert(*made.Id);
    }
    EXPECT_EQ(ids.size(), 50u);
}

TEST(GiftKinds, AStoredGiftKeepsItsNumbersAndMissingMembersReadAsTheDefaultGift) {
    GiftReward gift(GiftType::FIREBALL, 2, ReasonLabel::AdminGift);
    const std::string text = Zorv::ZorvJsonConvert::SerializeObject(gift, "");
    // The whole text is compared, so the order of the members is fixed too. FIREBALL is written as
    // 9 and AdminGift as 5.
    EXPECT_EQ(text, R"({"type":9,"Id":")" + *gift.Id + R"(","quantity":2,"reason":5})");
    // A gift without a reason still writes its Id member, as null, and its reason as 0.
    EXPECT_EQ(Zorv::ZorvJsonConvert::SerializeObject(GiftReward(GiftType::GEMS, 4), ""),
              R"({"type":1,"Id":null,"quantity":4,"reason":0})");

    // Only the quantity is present, so 7 replaces the default 1 while kind and reason keep the
    // defaults of a plain GiftReward.
    const GiftReward partial = Zorv::ZorvJsonConvert::DeserializeObject<GiftReward>(R"({"quantity":7})", {});
    EXPECT_EQ(partial.type, GiftType::LIFE);
    EXPECT_EQ(partial.quantity, 7);
    EXPECT_EQ(partial.reason, ReasonLabel::Unknown);
    const GiftReward empty = Zorv::ZorvJsonConvert::DeserializeObject<GiftReward>("{}", {});
    EXPECT_EQ(empty.type, GiftType::LIFE);
    EXPECT_EQ(empty.quantity, 1);
    EXPECT_FALSE(empty.Id);
}

}  // namespace
}  // namespace inventory_test

// The VIP pass's perk list: its ordering (shuffled, then the top items, those for both places and the rest, each
// group keeping its members), the bottom items and the long-text rows by index, the packaged list with its texts
// and pictures, and a perk line whose picture template is missing.
#include <set>

#include "Subscriptions/Scripts/SubscriptionUIRewardItem.h"
#include "Subscriptions/Scripts/SubscritionUIData.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "vip/VipTestSupport.h"

namespace vip_test {
namespace {

using Subscriptions::SubscriptionUIIconPos;
using Subscriptions::SubscriptionUIRewardData;
using Subscriptions::SubscritionUIData;

// The places are interleaved, so grouped output can only come from GetItems. The first letter of a
// name tells its group (T for TOP, B for BOTH, X for BOTTOM) and the digit its member, which lets
// the tests check order by plain strings.
SubscritionUIData Mixed() {
    SubscritionUIData data;
    const std::pair<const char*, SubscriptionUIIconPos> items[] = {
        {"T1", SubscriptionUIIconPos::TOP},    {"X1", SubscriptionUIIconPos::BOTTOM}, {"B1", SubscriptionUIIconPos::BOTH},
        {"T2", SubscriptionUIIconPos::TOP},    {"X2", SubscriptionUIIconPos::BOTTOM}, {"T3", SubscriptionUIIconPos::TOP},
        {"B2", SubscriptionUIIconPos::BOTH}};
    for (const auto& [name, pos] : items) {
        data.items.push_back({name, pos, "ID_" + std::string(name), "INFO_" + std::string(name), ""});
    }
    return data;
}

using VipPerkListTest = VipTest;

TEST_F(VipPerkListTest, ItemsComeTopThenBothThenTheRestWithTheirGroupsShuffled) {
    std::set<std::string> topOrders;
    for (int ms = 0; ms < 12; ++ms) {
        // Twelve steps of 37 ms span less than half a second, so the millisecond part differs in
        // every round.
        Advance(0.001 * 37);  // another millisecond part, another shuffle
        // Each round starts from the same unshuffled list, so a different order stems from that
        // round's shuffle and not from earlier ones piling up.
        SubscritionUIData data = Mixed();
        const std::vector<SubscriptionUIRewardData>& items = data.GetItems();
        ASSERT_EQ(items.size(), 7u);
        std::string groups;
        std::string top;
        for (const SubscriptionUIRewardData& item : items) {
            groups += item.RewardName[0];
            if (item.pos == SubscriptionUIIconPos::TOP) top += item.RewardName;
        }
        EXPECT_EQ(groups, "TTTBBXX");
        // The set folds the repeated T into one. Together with the three T's in the groups string,
        // finding 1, 2 and 3 proves that no top item was lost or doubled.
        EXPECT_EQ(std::set<char>(top.begin(), top.end()), (std::set<char>{'T', '1', '2', '3'}));
        topOrders.insert(top);
        // GetItems must reorder the stored list itself, so later lookups by index match what was
        // shown.
        EXPECT_EQ(data.items[0].RewardName, items[0].RewardName) << "the list keeps the new order";
    }
    // Three top items have only six orders, so repeats are expected; two different ones among
    // twelve rounds are enough.
    EXPECT_GT(topOrders.size(), 1u) << "the top items are shuffled";
}

TEST_F(VipPerkListTest, BottomItemsStartAtTheFourthAndInfoRowsAreEmptyOutsideTheList) {
    SubscritionUIData data = Mixed();
    // GetItems has not run here, so the order is still that of Mixed: T1, X1, B1, then T2 at index
    // 3. Seven items less the first three leave four, picked by index: T2 is itself a TOP item.
    const std::vector<SubscriptionUIRewardData> bottom = data.GetBottomUIItems();
    ASSERT_EQ(bottom.size(), 4u);
    EXPECT_EQ(bottom[0].RewardName, "T2");
    struct Case {
        int index;
        const char* info;
    };
    // The valid ends 0 and 6 are paired with their nearest outsiders, -1 and 7.
    for (const Case& c : {Case{-1, ""}, Case{0, "INFO_T1"}, Case{6, "INFO_B2"}, Case{7, ""}}) {
        EXPECT_EQ(data.GetInfoID(c.index), c.info) << c.index;
    }
    // A list with fewer than four items must yield nothing rather than reach past its end.
    EXPECT_TRUE(SubscritionUIData{}.GetBottomUIItems().empty());
}

TEST_F(VipPerkListTest, ThePackagedListNamesTextsAndPicturesTheGameHas) {
    const SubscritionUIData data = SubscritionUIData::Load();
    // Without the fixed size, an empty list would skip the loop and pass unnoticed.
    ASSERT_EQ(data.items.size(), 3u);
    for (const SubscriptionUIRewardData& item : data.items) {
        EXPECT_NE(TextStrings::Get(item.descID), "") << item.RewardName;
        EXPECT_NE(TextStrings::Get(item.infoID), "") << item.RewardName;
        EXPECT_TRUE(engine::Resources::HasPrefab(std::string(SubscriptionManager::POPUP_FOLDER) + item.templateName))
            << item.RewardName;
    }
}

TEST_F(VipPerkListTest, APerkLineWithoutItsPictureTemplateShowsItsTextAndLogs) {
    engine::GameObject* line = engine::GameObject::Create("Line");
    auto* item = line->AddComponent<Subscriptions::SubscriptionUIRewardItem>();
    item->imageParent = engine::GameObject::Create("Picture", line->transform(), false);
    engine::GameObject* label = engine::GameObject::Create("Text", line->transform());
    label->AddComponent<engine::Text>();
    item->textDesc = label->AddComponent<ZorvText>();
    // The description exists but the template does not, so the text must be set whether or not the
    // picture loads.
    item->Show("ID_TWO_FREE_CONTINUE", "NoSuchPicture");
    EXPECT_EQ(item->textDesc->Get(), "2 free continue per day, cannot be stacked");
    EXPECT_EQ(item->imageParent->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("Failed to load Resource: PopUps/NoSuchPicture"));
}

}  // namespace
}  // namespace vip_test

// The bookkeeping list of scheduled notifications: kept across a restart, fired entries dropped at the next load
// and not before, a cancel taking every entry of its id, the stored form and its text form; and the notification
// settings asset's defaults.
#include "Scripts/Notifications/AndroidNativeSettings.h"
#include "Scripts/Notifications/ZorvAndroidNotificationBuilder.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "engine/storage/ObscuredPrefs.h"
#include "notify/NotifyTestSupport.h"

namespace notify_test {
namespace {

using Zorv::Notification::ZorvLocalNotificationManager;
using Zorv::Notification::ZorvLocalNotificationTemplate;

// These tests schedule entries in the notification book, move the frozen clock or relaunch the
// game, and compare what the book loads afterwards; this helper reduces a list to its ids in
// order, so one comparison covers content, order and duplicates. The flag of
// LoadPendingNotifications matters throughout: with true, entries whose time has passed are still
// returned, and with false they are dropped. Later tests read the stored JSON itself, tamper with
// it, and check an entry's text form and the notification builder's defaults.
std::vector<int> Ids(const std::vector<ZorvLocalNotificationTemplate>& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry.id);
    return ids;
}

TEST_F(NotifyTest, TheListSurvivesARestartAndDropsFiredEntriesAtTheNextLoad) {
    Book()->SaveNotificationLocal(1, "a", "first", "English", 60, "");
    Book()->SaveNotificationLocal(2, "b", "second", "English", 3600, "gems");
    Book()->SaveNotificationLocal(3, "c", "third", "English", 7200, "");
    Relaunch();
    EXPECT_EQ(Ids(Book()->LoadPendingNotifications(false)), (std::vector<int>{1, 2, 3}));
    // At 120 s only the first entry, due after 60 s, has fired; the others are due at 3600 s and
    // 7200 s.
    Advance(120.0);
    EXPECT_EQ(Ids(Book()->Pending()), (std::vector<int>{1, 2, 3})) << "a fired entry stays until the next load";
    EXPECT_EQ(Ids(Book()->LoadPendingNotifications(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(Book()->LoadPendingNotifications(false)), (std::vector<int>{2, 3}));
    // Saving writes the shortened list. The load after the relaunch passes true on purpose: false
    // would drop entry 1 by its date anyway and hide a list that was never saved.
    Book()->SaveNotifications();
    Relaunch();
    const auto kept = Book()->LoadPendingNotifications(true);
    // This is an ASSERT because the lines below index into the list.
    ASSERT_EQ(Ids(kept), (std::vector<int>{2, 3}));
    EXPECT_EQ(kept[0].rewards, "gems");
    EXPECT_EQ(kept[0].Language, "English");
    EXPECT_FALSE(kept[0].rewardCollected);
}

TEST_F(NotifyTest, ACancelTakesEveryEntryOfItsIdAndLeavesTheOthersInOrder) {
    // Id 4 is saved twice and both entries stay: the book does not replace an entry with the same
    // id.
    for (int id : {4, 5, 4, 6}) Book()->SaveNotificationLocal(id, "t", "m", "English", 600, "");
    Book()->CancelLocalNotification(4, false);
    EXPECT_EQ(Ids(Book()->Pending()), (std::vector<int>{4, 5, 4, 6})) << "without clearing nothing changes";
    Book()->CancelLocalNotification(4, true);
    EXPECT_EQ(Ids(Book()->LoadPendingNotifications(true)), (std::vector<int>{5, 6}));
    Book()->OnRewardCollected(6);
    // Index 1 is id 6, since only 5 and 6 are left after the cancel.
    EXPECT_TRUE(Book()->LoadPendingNotifications(true)[1].rewardCollected);
    Book()->CancelAllLocalNotifications();
    EXPECT_TRUE(Book()->LoadPendingNotifications(true).empty());
}

TEST_F(NotifyTest, TheStoredListIsCompactJsonWithTheDerivedMembersWrittenAndIgnoredOnReading) {
    // This overload takes no language; its true is the picture flag, and the action is stored as a
    // number, 4 for FreeCoins.
    Book()->SaveNotificationLocal(9, "Title", "Text", 60, true, "coins", Zorv::Notification::NotificationClickHandler::Action::FreeCoins);
    const std::string stored = engine::ObscuredPrefs::GetString(ZorvLocalNotificationManager::PP_KEY, "");
    for (const char* member : {"\"pendingNotifications\"", "\"id\":9", "\"pictureAdded\":true", "\"inGameAction\":4",
                               "\"IsFired\":false", "\"SerializedString\"", "\"fireDate\""}) {
        EXPECT_NE(stored.find(member), std::string::npos) << member << " in " << stored;
    }
    // A stored list whose derived members lie is read by its own dates.
    std::string lying = stored;
    // 15 is the length of "IsFired":false with its quotes, so exactly that member is exchanged and
    // the JSON stays valid.
    lying.replace(lying.find("\"IsFired\":false"), 15, "\"IsFired\":true");
    engine::ObscuredPrefs::SetString(ZorvLocalNotificationManager::PP_KEY, lying);
    // The clock has not moved, so the entry due in 60 s has not fired. Had the reader believed the
    // stored flag, this load with false would have dropped it and returned an empty list.
    EXPECT_EQ(Ids(Book()->LoadPendingNotifications(false)), (std::vector<int>{9}));

    engine::ObscuredPrefs::SetString(ZorvLocalNotificationManager::PP_KEY, "[broken");
    // Unreadable text gives an empty list and a logged error instead of an exception.
    EXPECT_TRUE(Book()->LoadPendingNotifications(true).empty());
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(NotifyTest, TheTextFormCarriesSevenFieldsAndReadsBack) {
    ZorvLocalNotificationTemplate entry;
    entry.id = 12;
    entry.title = "Hello";
    entry.message = "World";
    // A fixed tick count keeps the expected text the same on every run.
    entry.fireDate = Zorv::DateTime::FromTicks(638'000'000'000'000'000, Zorv::DateTimeKind::Local);
    entry.pictureAdded = true;
    entry.rewards = "AdminGift";
    entry.inGameAction = Zorv::Notification::NotificationClickHandler::Action::OpenShop;
    EXPECT_EQ(entry.SerializedString(), "MTJ8fHxIZWxsb3x8fFdvcmxkfHx8NjM4MDAwMDAwMDAwMDAwMDAwfHx8VHJ1ZXx8fEFkbWluR2lmdHx8fDE=");
    // The constructor reads the plain form, seven fields parted by "|||": id, title, message, fire
    // date in ticks, picture flag, rewards and the action's number, here 1 for OpenShop.
    const ZorvLocalNotificationTemplate back("12|||Hello|||World|||638000000000000000|||True|||AdminGift|||1");
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.message, "World");
    EXPECT_EQ(back.fireDate.Ticks(), entry.fireDate.Ticks());
    EXPECT_TRUE(back.pictureAdded);
    EXPECT_EQ(back.inGameAction, entry.inGameAction);
    const ZorvLocalNotificationTemplate shortOne("1|||only");
    // With two fields instead of seven the whole text is refused: the id keeps its default 0 and
    // does not become 1.
    EXPECT_EQ(shortOne.id, 0);
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(NotifyTest, WithoutASettingsAssetTheBuilderTakesTheDefaults) {
    // The reload comes first because the builder takes its sound, icon and other settings while it
    // is constructed.
    Zorv::Notification::AndroidNativeSettings::Reload();
    const Zorv::Notification::ZorvAndroidNotificationBuilder builder(3, "t", "m", 60, {}, {}, "", "gameicon", true,
                                                                      "");
    EXPECT_EQ(builder.Sound, "notif_local");
    EXPECT_FALSE(builder.Vibration);
    EXPECT_TRUE(builder.ShowIfAppForeground);
    EXPECT_EQ(builder.WakeLockTime, 10000);
    EXPECT_EQ(builder.SmallIcon, "_notification_small_icon");
    EXPECT_EQ(builder.TimeInSeconds(), 60);
}

}  // namespace
}  // namespace notify_test

/*
 * Schedules, cancels and reschedules the game's local notifications through the platform service.
 * Initialize() starts a stepwise sequence: permission, channel, a look at the notification that
 * opened the game, then, if enough time has passed, cancelling everything and building the
 * reminders anew. The reminder methods all end in Schedule(), which picks an id, hands the
 * notification to the service and records it in ZorvLocalNotificationManager's book. The id map
 * ties a message's UniqueId to its id; it must be loaded before use and reaches storage only
 * through Save(). The free gift keeps its own id, count and redeemed flag in ObscuredPrefs.
 */
#include "Scripts/Notifications/LocalNotifications.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>

#include "Localization/Localization.h"
#include "Scripts/AppConfig.h"
#include "Scripts/Communicator.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Notifications/ImmediateNotificationRecords.h"
#include "Scripts/Notifications/ZorvLocalNotificationManager.h"
#include "Scripts/Shop/SaleManager.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvIdentifiers.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"
#include "platform/notify/Notifications.h"

namespace Zorv {

using Notification::ZorvLocalNotificationManager;
using Row = Localization::rowIds;

namespace {

platform::Notifications& Service() { return platform::Notifications::Current(); }

/// Lives-full hearts stop at this many, whatever the cap.
constexpr int MAX_HEARTS = 11;

}  // namespace

void LocalNotifications::Init() {
    // In test mode Schedule() replaces each delay with TEST_DELAY_SECONDS.
    isTest = isTest || fireSoon;
    // A feature may schedule before the launch batch reaches Initialize: the ids of its texts must be known.
    LoadIdMap();
}

void LocalNotifications::Update() {
    platform::Notifications& service = Service();
    service.Poll();
    // The permission sequence looks for its answer every frame; the answer comes through the polls.
    if (service.RequestStatus() == platform::NotificationPermission::RequestPending) return;
    double wait = POLL_PERIOD;
    if (const std::optional<int64_t> due = service.NextDueMs()) {
        // A notification due in 2500 ms gives a wait of 2.5 s, or POLL_PERIOD if that is shorter;
        // an overdue one is clamped to 0 and so polled without delay.
        const int64_t ahead = std::max<int64_t>(0, *due - engine::Clock::UtcNowMs());
        wait = std::min(wait, static_cast<double>(ahead) / 1000.0);
    }
    SleepUpdate(static_cast<double>(engine::Time::realtimeSinceStartup()) + wait);
}

void LocalNotifications::LoadIdMap() {
    // Loading a second time would overwrite ids handed out since the first load that Save() has
    // not stored yet.
    if (notificationIdMapLoaded) return;
    notificationIdMap = ZorvJsonPrefs::DeserializePlayerPrefs<std::map<std::string, int>>(PP_KEY_NOTIFICATION_ID_MAP, {});
    notificationIdMapLoaded = true;
}

// --- session set-up ---

void LocalNotifications::Initialize() {
    // Old channels are deleted on the first call only; the channel in use is registered again
    // later, by PreScheduling().
    if (!isAlreadyDeleted) {
        isAlreadyDeleted = true;
        ZorvLog::Dbg("<color=red>DeleteNotificationChannel</color>");
        for (const platform::NotificationChannel& channel : Service().Channels()) Service().DeleteChannel(channel.id);
    }
    ZorvLog::Dbg("<color=red>init</color>");
    // Starts the one-minute wait that isMinimumOneMinutePassed() measures for the free gift.
    firstTimeLaunchTime = DateTime::UtcNow();
    IsNotificationInitializeInThisSession = true;
    ZorvLog::Dbg(ZorvLocalNotificationManager::Instance()->gameObject()->name());
    LoadIdMap();
    // A sequence still waiting for the permission answer is stopped, so that two never run side by
    // side.
    StopSteps(preScheduling_);
    preScheduling_ = StartSteps(PreScheduling());
}

engine::Steps LocalNotifications::PreScheduling() {
    co_await PermissionSequence();
    RegisterChannel();
    // Has to come before the reschedule, which clears the book of pending notifications that this
    // check reads.
    CheckOpenedNotification();
    const DateTime now = DateTime::UtcNow();
    // The gate keeps repeated Initialize() calls from tearing down and rebuilding the schedule;
    // the time is noted before the work starts, so a call during the rebuild is held back as well.
    if ((now - lastInitTime).TotalMinutes() > RESCHEDULE_GATE_MINUTES) {
        lastInitTime = now;
        // The sale reminders of an earlier reschedule must not land after this one's cancel (notifications may
        // have been switched off meanwhile).
        StopSteps(sales_);
        StopSteps(reschedule_);
        reschedule_ = StartSteps(FullReschedule());
    }
}

engine::Steps LocalNotifications::PermissionSequence() {
    // The flag marks that the player has been asked, and later runs then skip the request. It is
    // set when permission is not granted at once, before waiting for the answer, and Save()
    // follows once the request has settled.
    if (engine::PlayerPrefs::GetInt(PP_KEY_PERMISSION_REQUESTED, 0) == 1) co_return;
    Service().RequestPermission();
    WakeUpdate();  // the answer comes through the polls
    if (Service().Permission() == platform::NotificationPermission::Allowed) {
        engine::PlayerPrefs::Save();
        co_return;
    }
    engine::PlayerPrefs::SetInt(PP_KEY_PERMISSION_REQUESTED, 1);
    while (Service().RequestStatus() == platform::NotificationPermission::RequestPending) co_await engine::NextFrame{};
    engine::PlayerPrefs::Save();
}

void LocalNotifications::RegisterChannel() {
    Service().RegisterChannelGroup({CHANNEL_GROUP_ID, CHANNEL_GROUP_NAME, ""});
    platform::NotificationChannel channel;
    channel.id = zorv_notificationid;
    channel.name = CHANNEL_NAME;
    channel.description = CHANNEL_DESCRIPTION;
    channel.group = CHANNEL_GROUP_ID;
    Service().RegisterChannel(channel);
}

void LocalNotifications::CheckOpenedNotification() {
    const std::optional<int> opened = Service().LastOpenedNotification();
    // Started without a notification: nothing is flagged and a waiting gift notification stays
    // scheduled.
    if (!opened) return;
    ZorvLocalNotificationManager* book = ZorvLocalNotificationManager::Instance();
    const int immediate = ImmediateNotificationId();
    for (const auto& entry : book->LoadPendingNotifications(true)) {
        // The gift counts as opened only if the tapped id is both in the book and the stored gift
        // id. The cancel below runs whichever notification was tapped.
        if (entry.id == *opened && entry.id == immediate) AppConfig::ImmediateNotifOpen = true;
    }
    book->CancelLocalNotification(immediate, true);
}

engine::Steps LocalNotifications::FullReschedule() {
    // The cancelling happens before the settings check, so with notifications switched off the old
    // reminders are gone and none replace them.
    CancelAllLocalNotifications();
    // The VIP reminders went with everything else: their owner schedules them again.
    NotificationCancel.Invoke();
    co_await engine::Seconds{CANCEL_WAIT_SECONDS};
    CancelImmideateNotifications();
    if (!ZorvSetting::HasUserSetting() || !ZorvSetting::Instance()->userSetting()->notificationOn) {
        ZorvLog::Info("LocalNotifications: notifications are off; nothing scheduled again");
        co_return;
    }
    co_await engine::NextFrame{};
    // Awaited, so the miss-you reminders are all handled before the sales begin. The sales run as
    // separate steps kept in sales_, which lets PreScheduling() stop them on their own.
    co_await ScheduleMissYouNotifications(HOUR_GAP);
    co_await engine::NextFrame{};
    StopSteps(sales_);
    sales_ = StartSteps(ScheduleSaleNotifications(SaleManager::Instance()->GetFutureSales(SALE_HOUR_GAP)));
}

void LocalNotifications::Save() {
    // Before loading the map is empty, and writing it would wipe the stored ids.
    if (!notificationIdMapLoaded) return;
    ZorvJsonPrefs::SerializePlayerPrefs(PP_KEY_NOTIFICATION_ID_MAP, notificationIdMap);
}

void LocalNotifications::RefreshPause() {
    // Only a session that does not count as continued sets everything up again.
    if (LocalAnalytics::HasInstance() && !LocalAnalytics::Instance()->IsContinuedSession) Initialize();
}

// --- scheduling ---

int LocalNotifications::Schedule(NotificationMessage message, int notifId) {
    try {
        // Replaced ahead of the range check, so in test mode even a reminder whose time has passed
        // gets scheduled.
        if (isTest) message.PendingSeconds = TEST_DELAY_SECONDS;
        if (message.PendingSeconds < 0) {
            // A time already past would fire at once, or never: refused, as a failed schedule.
            ZorvLog::Warn("LocalNotifications: \"" + message.Title + "\" asked for a negative delay (" +
                          std::to_string(message.PendingSeconds) + " s); not scheduled");
            return 0;
        }
        LoadIdMap();
        // An id given by the caller wins. With 0, a UniqueId seen before gets its old id back, so
        // a reminder mapped to 7 is scheduled as 7 again; an unknown one takes the next number
        // from the counter. Either way the map then holds the id used.
        int id = notifId;
        if (id == 0) {
            const auto known = notificationIdMap.find(message.UniqueId);
            id = known != notificationIdMap.end() ? known->second : GetNextId();
        }
        notificationIdMap[message.UniqueId] = id;
        message.Language = TextStrings::Instance()->LanguageValue;

        platform::LocalNotification notification;
        notification.title = message.Title;
        notification.text = message.Message;
        notification.smallIcon = message.SmallIconName;
        notification.largeIcon = message.BigIconName;
        const NotificationMessage::Color c = message.AppNameColor;
        // Channels from 0 to 255 become 0 to 1; dividing by 255.0f avoids an integer division that
        // would give 0 for anything below 255.
        notification.color[0] = c.r / 255.0f;
        notification.color[1] = c.g / 255.0f;
        notification.color[2] = c.b / 255.0f;
        notification.color[3] = c.a / 255.0f;
        // Widened before multiplying: 30 days are 2,592,000 s, and their 2,592,000,000 ms would
        // overflow a 32-bit int.
        notification.fireTimeMs = engine::Clock::UtcNowMs() + int64_t{message.PendingSeconds} * 1000;
        Service().Schedule(id, notification, zorv_notificationid);
        WakeUpdate();  // the next frame's poll learns when it falls due
        // Recorded only after the service call returns; if that throws, the book gets no entry for
        // a notification that was not handed over.
        ZorvLocalNotificationManager::Instance()->SaveNotificationLocal(
            id, message.Title, message.Message, message.Language, message.PendingSeconds, message.RewardsOnTap);
        ZorvLog::Info("LocalNotifications: " + std::to_string(id) + " " + message.ToString());
        return id;
    } catch (const std::exception& failure) {
        // Standard exceptions end here and become 0, the same answer as a refused delay, so
        // callers need to test only the id.
        ZorvLog::Error(std::string("NotificationSchedule Failed \n") + failure.what());
        return 0;
    }
}

int LocalNotifications::GetNextId() {
    // Counting starts at 1, which leaves 0 free to mean "choose an id" on the way into Schedule()
    // and "failed" on the way out.
    const int id = engine::PlayerPrefs::GetInt(PP_KEY_NEXT_ID, 1);
    engine::PlayerPrefs::SetInt(PP_KEY_NEXT_ID, id + 1);
    return id;
}

void LocalNotifications::CancelLocalNotification(int id) {
    // The book entry goes first, whatever the service says about the id. The status is then asked
    // anew before each check, since a cancel just made may have changed it; a status other than
    // these three leads to no service call.
    ZorvLocalNotificationManager::Instance()->CancelLocalNotification(id, true);
    platform::Notifications& service = Service();
    ZorvLog::Dbg(std::string("<color=#00FFD5> Request cancel came: ") + platform::StatusName(service.Status(id)) +
                       " </color>");
    if (service.Status(id) == platform::NotificationStatus::Unknown) {
        ZorvLog::Dbg("<color=#00FFD5> unknown Cancelled: " + std::to_string(id) + " </color>");
        service.Cancel(id);
    }
    if (service.Status(id) == platform::NotificationStatus::Delivered) {
        ZorvLog::Dbg("<color=#00FFD5> Delivered Cancelled: " + std::to_string(id) + " </color>");
        service.CancelDisplayed(id);
    }
    if (service.Status(id) == platform::NotificationStatus::Scheduled) {
        ZorvLog::Dbg("<color=#00FFD5> Scheduled Cancelled: " + std::to_string(id) + " </color>");
        service.CancelScheduled(id);
    }
}

void LocalNotifications::CancelAllLocalNotifications() {
    // The book and the service are separate stores, so both are emptied; otherwise the book would
    // list notifications that no longer exist.
    ZorvLocalNotificationManager::Instance()->CancelAllLocalNotifications();
    ZorvLog::Dbg("<color=#ff0000> All notifications are cancelled </color>");
    Service().CancelAllDisplayed();
    Service().CancelAllScheduled();
    Service().CancelAll();
}

void LocalNotifications::CancelImmideateNotifications() {
    const int id = ImmediateNotificationId();
    ZorvLog::Dbg("<color=#00FFD5> Deleting Immediate notificaton. id: " + std::to_string(id) + " </color>");
    CancelLocalNotification(id);
}

void LocalNotifications::SubscribeToNotificationCancel(engine::OwnerKey owner, std::function<void()> handler) {
    NotificationCancel.Add(std::move(owner), std::move(handler));
}

// Counterpart of SubscribeToNotificationCancel: takes off the handler stored under the same owner
// key.
void LocalNotifications::UnsubscribeToBoosterUse(engine::OwnerKey owner) { NotificationCancel.Remove(owner); }

bool LocalNotifications::isMinimumOneMinutePassed() {
    const DateTime now = DateTime::UtcNow();
    // A true answer also restarts the minute, a false one does not. After a start at 12:00:00, a
    // call at 12:00:40 fails, one at 12:01:10 succeeds, and the next can succeed from 12:02:10.
    if ((now - firstTimeLaunchTime).TotalMinutes() < 1.0) return false;
    firstTimeLaunchTime = now;
    return true;
}

// --- builders ---

NotificationMessage LocalNotifications::GetTextNotificationMessage(int pendingSeconds, const std::string& title,
                                                                   const std::string& message) {
    // The common base of the other builders, which change its type, colour, sound or banners
    // afterwards; a setter called later replaces the value given here.
    NotificationMessage built(false, title, message, pendingSeconds);
    built.SetSmallIconName(SMALL_ICON);
    built.SetBigIconName(GAME_ICON);
    built.SetNotificationType(Notification::AndroidNotificationType::Text);
    built.SetAppNameColor({0, 0, 0, 0});
    return built;
}

NotificationMessage LocalNotifications::GetTextNotificationMessage(bool playSound, int pendingSeconds,
                                                                   const std::string& title,
                                                                   const std::string& message) {
    NotificationMessage built = GetTextNotificationMessage(pendingSeconds, title, message);
    built.PlaySound = playSound;
    built.SetAppNameColor({255, 0, 0, 255});
    return built;
}

NotificationMessage LocalNotifications::GetPictureNotificationMessage(bool playSound, int pendingSeconds,
                                                                      const std::string& title,
                                                                      const std::string& message,
                                                                      const std::string& largeBanner) {
    NotificationMessage built = GetTextNotificationMessage(pendingSeconds, title, message);
    built.PlaySound = playSound;
    built.SetNotificationType(Notification::AndroidNotificationType::Picture);
    built.SetAppNameColor({255, 255, 255, 255});
    built.SetLargeBannerName(largeBanner);
    return built;
}

NotificationMessage LocalNotifications::GetFullBgNotificationMessage(bool playSound, int pendingSeconds,
                                                                     const std::string& smallBanner,
                                                                     const std::string& largeBanner) {
    // Title and text stay empty, and the app-name colour is the red set by the text builder with
    // the sound flag.
    NotificationMessage built = GetTextNotificationMessage(playSound, pendingSeconds, "", "");
    built.SetNotificationType(Notification::AndroidNotificationType::FullBg);
    built.SetSmallBannerBgName(smallBanner);
    built.SetLargeBannerName(largeBanner);
    return built;
}

// --- reminders ---

int LocalNotifications::ScheduleRow(int seconds, const char* titleRow, const char* messageRow, const char* icon) {
    NotificationMessage message =
        GetTextNotificationMessage(seconds, TextStrings::Get(std::string_view(titleRow)),
                                   TextStrings::Get(std::string_view(messageRow)));
    // Replaces the game icon the builder has put in. Passing 0 below leaves the choice of id to
    // Schedule().
    message.SetBigIconName(icon);
    return Schedule(std::move(message), 0);
}

int LocalNotifications::ScheduleFullLife(int timeToFull) {
    std::string title = TextStrings::Get(Row::ID_LIFE_FULL);
    std::string text = TextStrings::Get(Row::ID_LIFE_FULL_NOTIFICATION);
    // The emoji decoration is for Android only; elsewhere the plain localized texts are used.
    if (platform::Device::Current().Platform() == platform::RuntimePlatform::Android) {
        title = "💖 " + title + " 💖";
        std::string hearts;
        // One heart per life of the cap, at most 11: a cap of 5 gives five hearts, a cap of 20
        // gives eleven. They land before or after the text at random.
        for (int i = 0; i < std::min(MAX_HEARTS, ItemManager::CapOfLife); ++i) hearts += "💙";
        text = ZorvRandom::getRandomBool() ? hearts + " " + text : text + " " + hearts;
    }
    NotificationMessage message = GetTextNotificationMessage(timeToFull, title, text);
    message.SetBigIconName("life");
    return Schedule(std::move(message), 0);
}

int LocalNotifications::SchedulePiggyBank(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_NOTIFICATION_TITLE_PIGGY", "ID_NOTIFICATION_MSG_PIGGY", "piggybankbp");
}
int LocalNotifications::RemindToBecomeVipOnMonday(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_BECOME_VIP_TITLE", "ID_BECOME_VIP_MSG", GAME_ICON);
}
int LocalNotifications::RemindToBecomeVipOnWednesday(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_CLASSIC_VIP_TITLE", "ID_BECOME_VIP_MSG", GAME_ICON);
}
int LocalNotifications::RemindToBecomeVipOnFriday(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_NEW_VIP_TITLE", "ID_NEW_VIP_MSG", GAME_ICON);
}
int LocalNotifications::RemindToGetVipRewards(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_VIP_REWARDS", "ID_GET_YOUR_FREE_REWARD", GAME_ICON);
}
int LocalNotifications::RemindToUseVipTkts(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_VIP_TICKETS", "ID_USE_YOUR_FREE_TICKETS", GAME_ICON);
}
int LocalNotifications::RemindVipAccessEndingNextDay(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_ONE_DAY_BEFORE_VIP_TITLE", "ID_ONE_DAY_BEFORE_VIP_MSG", GAME_ICON);
}
int LocalNotifications::RemindVipAccessEndingToday(int timeInSeconds) {
    return ScheduleRow(timeInSeconds, "ID_VIP_ENDING_SOON_TITLE", "ID_VIP_ENDING_SOON_MSG", GAME_ICON);
}

// The hours are taken by value because the steps go on after the caller's list is gone, as with
// the temporary one in DummyMissYou().
engine::Steps LocalNotifications::ScheduleMissYouNotifications(std::vector<int> pendingHours) {
    const std::vector<std::string> texts = Communicator::GetMissYouNotificationText();
    // Hours and texts are paired by position, and the longer list's surplus is ignored: 3 hours
    // with 5 texts give 3 reminders.
    const size_t count = std::min(pendingHours.size(), texts.size());
    for (size_t i = 0; i < count; ++i) {
        co_await engine::Seconds{MISS_YOU_GAP_SECONDS};
        // Hours become seconds: 24 gives 86,400.
        NotificationMessage message = GetTextNotificationMessage(pendingHours[i] * 3600, GAME_NAME, texts[i]);
        message.SetBigIconName(GAME_ICON);
        Schedule(std::move(message), 0);
    }
}

engine::Steps LocalNotifications::ScheduleSaleNotifications(std::vector<DailySale::SaleInfo> saleList) {
    for (const DailySale::SaleInfo& sale : saleList) {
        co_await engine::Seconds{SALE_GAP_SECONDS};
        if (sale.saleType == DailySale::SaleInfo::Type::NONE || sale.sale <= 0.0f) continue;
        // Measured after the pause, so the time spent on earlier entries is already taken off. A
        // sale that began a second or more ago gives a negative delay, which Schedule() refuses
        // outside test mode.
        const int delay = static_cast<int>((sale.start - DateTime::UtcNow()).TotalSeconds());
        NotificationMessage message =
            GetTextNotificationMessage(true, delay, sale.NotificationTitle(), sale.NotificationMessage());
        message.SetBigIconName("currency");
        Schedule(std::move(message), 0);
    }
}

void LocalNotifications::DummyMissYou() { StartSteps(ScheduleMissYouNotifications({1, 2, 3})); }

// --- the immediate free gift ---

int LocalNotifications::ImmediateNotificationId() const { return engine::ObscuredPrefs::GetInt(PP_KEY_IMMEDIATE_ID, 0); }
int LocalNotifications::ImmediateNotificationNumber() const {
    return engine::ObscuredPrefs::GetInt(PP_KEY_IMMEDIATE_NUMBER, 0);
}
bool LocalNotifications::ImmediateNotificationRedeemed() const {
    return engine::ObscuredPrefs::GetBool(PP_KEY_IMMEDIATE_REDEEMED, false);
}
void LocalNotifications::SetImmediateNotificationRedeemed(bool redeemed) {
    engine::ObscuredPrefs::SetBool(PP_KEY_IMMEDIATE_REDEEMED, redeemed);
}

bool LocalNotifications::CanSheduleImmideate() {
    // The minute check comes first and restarts its window when it passes, even if the count or
    // the redeemed flag then refuses the gift.
    return isMinimumOneMinutePassed() && ImmediateNotificationNumber() < IMMEDIATE_NOTI_THRESHOLD &&
           !ImmediateNotificationRedeemed();
}

void LocalNotifications::SetupDetails() {
    LocalNotification record;
    // Texts and icons are matched by index; one without a partner is left out, which keeps both
    // lookups in range.
    const size_t count = std::min(ImmediateNotificationMessages.size(), iconNames.size());
    for (size_t i = 0; i < count; ++i) {
        record.localNotificationDatas.push_back(
            LocalNotificationData{static_cast<int32_t>(i), false, ImmediateNotificationMessages[i], iconNames[i]});
    }
    ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_IMMEDIATE_MESSAGES, record);
}

void LocalNotifications::ScheduleImmediateNotifications() {
    if (!CanSheduleImmideate()) return;
    ZorvLog::Dbg("Notification Scheduled after 5 minutes");
    if (!ZorvSetting::HasUserSetting() || !ZorvSetting::Instance()->userSetting()->notificationOn) return;
    // The list is built only when nothing is stored, so the shown marks survive later calls.
    if (engine::ObscuredPrefs::GetString(PP_KEY_IMMEDIATE_MESSAGES, "").empty()) SetupDetails();
    LocalNotification record = ZorvJsonPrefs::DeserializeObscuredPrefs<LocalNotification>(PP_KEY_IMMEDIATE_MESSAGES, {});
    if (record.localNotificationDatas.empty()) return;
    std::vector<size_t> unseen;
    for (size_t i = 0; i < record.localNotificationDatas.size(); ++i) {
        if (!record.localNotificationDatas[i].isShown) unseen.push_back(i);
    }
    // The first text is the fallback once all have been shown; in that case the stored record is
    // left unchanged.
    LocalNotificationData picked = record.localNotificationDatas.front();
    if (!unseen.empty()) {
        // The random index points into `unseen`, not into the record: with text 0 shown out of
        // three, `unseen` is {1, 2}, and index 1 picks text 2.
        const size_t at = unseen[ZorvRandom::getRandomIndex(unseen)];
        record.localNotificationDatas[at].isShown = true;
        picked = record.localNotificationDatas[at];
        // Stored before scheduling, so the text counts as shown even if Schedule() then answers 0.
        ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_IMMEDIATE_MESSAGES, record);
    }
    std::string title = TextStrings::Get(Row::ID_FREE_GIFT);
    std::string text = picked.localNotificationMessage;
    if (ZorvRandom::getRandomWeightageBool(75)) {
        title = "🏆 " + title + " 🏆";
        text += " 🥳";
    }
    NotificationMessage message = GetTextNotificationMessage(true, IMMEDIATE_DELAY_SECONDS, title, text);
    message.SetBigIconName(picked.localNotificationIconName);
    const int id = Schedule(std::move(message), 0);
    // The id is stored even when it is 0, replacing the previous one, while the count towards
    // IMMEDIATE_NOTI_THRESHOLD grows only on success.
    engine::ObscuredPrefs::SetInt(PP_KEY_IMMEDIATE_ID, id);
    if (id != 0) engine::ObscuredPrefs::SetInt(PP_KEY_IMMEDIATE_NUMBER, ImmediateNotificationNumber() + 1);
}

bool LocalNotifications::CanAddEmoji() { return ZorvRandom::getRandomWeightageBool(75); }

bool LocalNotifications::CanShowPicture() {
    return platform::Device::Current().Platform() == platform::RuntimePlatform::Android && ZorvRandom::getRandomBool();
}

std::string LocalNotifications::ValidateEmoji(const std::string& emoji) {
    const int version = ZorvIdentifiers::Instance()->GetOsVersion();
    // Only these two emoji can come back unchanged: "🦝" from version 28 and "🦍" from 24. On 27,
    // "🦝" turns into "🐺", as does any other input from 19 upwards; up to 18 the answer is "🃏".
    if ((emoji == "🦝" && version > 27) || (emoji == "🦍" && version > 23)) return emoji;
    return version > 18 ? "🐺" : "🃏";
}

}  // namespace Zorv

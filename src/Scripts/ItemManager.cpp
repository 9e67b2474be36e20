/*
 * Keeps the player's gems, lives, spins and infinite-life period in memory and mirrors them to
 * obscured prefs. Init registers the refill timer, then ReadStock loads the values and brings them
 * into range. The Save functions floor a value at zero and write it; those for gems and lives also
 * raise a change event. Added gems are stored at once but join Gems after a delay, with
 * pendingGems covering the gap, so code that writes the gem total must go through StoreGems.
 */
#include "Scripts/ItemManager.h"

#include <algorithm>
#include <cmath>

#include "Localization/Localization.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Marrowby/Starter/GameServiceManager.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvObscuredPrefs.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/components/Tween.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using Zorv::DateTime;
using Zorv::TimeSpan;
using Rows = Localization::rowIds;

namespace {

// Takes a pointer to member, so the clip is read from the BaseManager that exists at that moment;
// with none, nothing plays.
void PlayClip(engine::AudioClipPtr BaseManager::*clip) {
    if (BaseManager::HasInstance()) {
        BaseManager* sfx = BaseManager::Instance();
        sfx->CreatePlayAudioObject(sfx->*clip);
    }
}

/// A toast on real time `delay` seconds from now (at once for 0), held by the item store's object.
void ToastLater(engine::GameObject* owner, float delay, std::string text, float seconds) {
    // The toast object is looked up when the text is due, not when it is queued, so if it is gone
    // by then the text is dropped.
    auto show = [text = std::move(text), seconds] {
        if (ZorvToast::HasInstance()) ZorvToast::Instance()->Show(text, seconds);
    };
    // Without an owner there is nothing to hold a delayed call, so the text is shown now.
    if (delay <= 0.0f || owner == nullptr) {
        show();
        return;
    }
    engine::Tween::DelayedCall(owner, delay, std::move(show), true);
}

}  // namespace

Zorv::ZorvEventManager* ItemManager::Timers() {
    // Brought into being here, the table must be read before anything registers, or the first save would drop
    // every other stored timer.
    const bool existed = Zorv::ZorvEventManager::HasInstance();
    // Can be null, so callers test the result before using it.
    Zorv::ZorvEventManager* timers = Zorv::ZorvEventManager::Instance();
    if (timers != nullptr && !existed) timers->Initialize();
    return timers;
}

void ItemManager::Init() {
    // First run: a refill due at once, then every 960 s; a stored timer stays as it is.
    if (Zorv::ZorvEventManager* timers = Timers()) timers->RegisterEvent(EVENT_LIFE_TIMER, 0.0f, LIFE_TIMER_SEC);
    ReadStock();
}

void ItemManager::ReadStock() {
    using engine::ObscuredPrefs;
    // The cap comes first because missing lives are filled up to it and stored lives are clamped
    // against it.
    CapOfLife = ObscuredPrefs::GetInt(PP_KEY_CAP_OF_LIFE, DEFAULT_CAP_OF_LIFE);
    if (CapOfLife <= 0) {
        ZorvLog::Error(TypeLabel() + ": stored life cap " + std::to_string(CapOfLife) + " is out of range; using " +
                       std::to_string(DEFAULT_CAP_OF_LIFE));
        CapOfLife = DEFAULT_CAP_OF_LIFE;
    }
    // Each value starts afresh on its own: an unreadable lives value must not take the gems with it.
    const bool hasGems = ObscuredPrefs::HasKey(PP_KEY_GEMS);
    // Both keys are looked up before either is written. Two missing keys mean a first run and pass
    // silently; one missing alone is logged as lost data.
    const bool hasLifes = ObscuredPrefs::HasKey(PP_KEY_LIFES);
    if (!hasGems) {
        if (hasLifes) ZorvLog::Error(TypeLabel() + ": the stored gems are missing or unreadable; starting from 0");
        Gems = 0;
        SaveGems();
    }
    if (!hasLifes) {
        if (hasGems) ZorvLog::Error(TypeLabel() + ": the stored lives are missing or unreadable; starting full");
        Lifes = CapOfLife;
        SaveLife();
    }
    if (!ObscuredPrefs::HasKey(PP_KEY_SPINS)) {
        Spins = 0;
        SaveSpins();
    }

    // The stored total includes gems that were still on their way when the last run ended, so they
    // come back here as ordinary gems.
    Gems = ObscuredPrefs::GetInt(PP_KEY_GEMS, 0);
    Lifes = ObscuredPrefs::GetInt(PP_KEY_LIFES, 0);
    Spins = ObscuredPrefs::GetInt(PP_KEY_SPINS, 0);
    // Brings a value into range and writes the correction back, so the same warning does not
    // return next run. With a cap of 5, 7 stored lives become 5; -3 stored gems become 0.
    auto clamp = [](int32_t& value, int32_t low, int32_t high, const char* key, const std::string& what) {
        if (value >= low && value <= high) return;
        const int32_t kept = std::clamp(value, low, high);
        ZorvLog::Warn(TypeLabel() + ": stored " + what + " " + std::to_string(value) + " out of range; reading " +
                      std::to_string(kept));
        value = kept;
        ObscuredPrefs::SetInt(key, value);
    };
    clamp(Gems, 0, INT32_MAX, PP_KEY_GEMS, "gems");
    clamp(Lifes, 0, CapOfLife, PP_KEY_LIFES, "lives");
    clamp(Spins, 0, INT32_MAX, PP_KEY_SPINS, "spins");
    ZorvLog::Warn("The value of life is: " + std::to_string(Lifes));
    ZorvLog::Warn("The value of gems is: " + std::to_string(Gems));

    infiniteLifeTill = Zorv::ZorvObscuredPrefs::GetDate(InfiniteLifeKey);
    // Only an end too far ahead needs cutting. One in the past is harmless, as HasInfiniteLife
    // compares it with the current time.
    const DateTime ceiling = ZorvUnbiasedTime::Now().AddHours(MAX_INFINITE_LIFE_HOURS);
    if (infiniteLifeTill > ceiling) {
        ZorvLog::Warn(TypeLabel() + ": stored infinite life ends beyond the " +
                      std::to_string(MAX_INFINITE_LIFE_HOURS) + " h limit; cut to it");
        infiniteLifeTill = ceiling;
        Zorv::ZorvObscuredPrefs::SetDate(InfiniteLifeKey, infiniteLifeTill);
    }
}

void ItemManager::Save() {
    SaveLife();
    SaveGems();
    SaveSpins();
}

// Zero passes, and each caller decides what it means: TrySpendGems succeeds, while the add calls
// do nothing.
bool ItemManager::Accepts(int count, const char* operation) const {
    if (count >= 0) return true;
    ZorvLog::Error(TypeLabel() + ": " + operation + " refused a negative count " + std::to_string(count));
    return false;
}

// ---- gems -----------------------------------------------------------------------------------------------------

void ItemManager::AddGems(int count, ReasonLabel reasonLabel) {
    if (!Accepts(count, "AddGems") || count == 0) return;
    ZorvLog::Warn("Adding Gems: " + std::to_string(count));
    // Counted as pending before StoreGems runs, so the stored total already holds the new gems
    // although Gems does not.
    pendingGems += count;
    StoreGems();
    // If the store is gone before the delay ends, the callback does nothing; the gems are already
    // in the saved total.
    engine::Ref<ItemManager> self = this;
    engine::Tween::DelayedCall(
        gameObject(), GEMS_ARRIVAL_SECONDS,
        [self, count, reasonLabel] {
            if (self) self->GemsArrived(count, reasonLabel);
        },
        true);
}

void ItemManager::GemsArrived(int count, ReasonLabel reasonLabel) {
    Zorv::ZorvGoogleAnalytics::SendEventHit("Gems", "Added", Zorv::ZorvEnum::ToText(reasonLabel), count);
    // Moved out of pending before SaveGems below, otherwise the stored total would count these
    // gems twice.
    pendingGems -= count;
    // Comparing with INT32_MAX - count avoids an overflowing sum: 10 gems added to INT32_MAX - 5
    // give INT32_MAX.
    Gems = Gems > INT32_MAX - count ? INT32_MAX : Gems + count;
    PlayClip(&BaseManager::coinAdded);
    SaveGems();
    GameServiceManager::ReportRich(Gems);
    ToastLater(gameObject(), GEMS_TOAST_DELAY, TextStrings::GetFmt(Rows::ID_ADDED_GOLD, count), GEMS_TOAST_SECONDS);
}

// Looks at Gems alone, so gems still on their way cannot be spent: with 100 in hand and 50
// pending, a price of 120 is refused. A false result leaves the stock untouched.
bool ItemManager::TrySpendGems(int count, const std::string& reasonLabel) {
    if (!Accepts(count, "TrySpendGems")) return false;
    if (Gems < count) return false;
    // A free purchase succeeds without an analytics hit, a save or an event.
    if (count == 0) return true;
    Zorv::ZorvGoogleAnalytics::SendEventHit("Gems", "Spend", reasonLabel, count);
    Gems -= count;
    SaveGems();
    // Follows SaveGems, so listeners find the reduced count already stored, and GemsChanged has
    // been raised before this.
    GemsSpend.Invoke(count);
    return true;
}

bool ItemManager::TrySpendGems(int count, ReasonLabel reasonLabel) {
    return TrySpendGems(count, Zorv::ZorvEnum::ToText(reasonLabel));
}

void ItemManager::ResetGems() {
    Gems = 0;
    StoreGems();
}

void ItemManager::SetGems(int count) {
    Gems = count;
    // Also turns a negative count into 0.
    SaveGems();
}

void ItemManager::SaveGems() {
    Gems = std::max(Gems, 0);
    StoreGems();
    GemsChanged.Invoke();
}

void ItemManager::StoreGems() {
    // With 100 gems and 50 pending, 150 is stored; after arrival it is 150 and 0, and 150 is
    // stored again. The sum is made in 64 bits so that it can be clamped instead of overflowing.
    const int64_t stored = static_cast<int64_t>(Gems) + pendingGems;
    engine::ObscuredPrefs::SetInt(PP_KEY_GEMS, static_cast<int32_t>(std::clamp<int64_t>(stored, 0, INT32_MAX)));
    // Gems are money: on disk at once.
    engine::PlayerPrefs::Save();
}

// ---- lives ----------------------------------------------------------------------------------------------------

int ItemManager::GetLife() {
    // SetTotalCapOfLife can lower the cap without touching the lives, so any surplus is dropped
    // here, at the next read.
    if (Lifes > CapOfLife) {
        Lifes = CapOfLife;
        SaveLife();
    }
    return Lifes;
}

void ItemManager::RestartLifeTimer() {
    if (Zorv::ZorvEventManager* timers = Timers()) timers->ResetRegisterEvent(EVENT_LIFE_TIMER, LIFE_TIMER_SEC);
}

void ItemManager::SpendLife(int count) {
    // During infinite life a spend costs nothing, whatever the count.
    if (HasInfiniteLife()) return;
    if (!Accepts(count, "SpendLife") || count == 0) return;
    if (Lifes < count) {
        ZorvLog::Error("Cannot spend life,no life");
        return;
    }
    // Tested before the subtraction: leaving a full stock starts a new refill period, while a
    // spend below the cap leaves the running period alone, so it does not push the next life back.
    if (Lifes == CapOfLife) RestartLifeTimer();
    Lifes -= count;
    SaveLife();
}

void ItemManager::AddLife(int num, bool resetTimer, bool toast) {
    if (!Accepts(num, "AddLife") || num == 0) return;
    ZorvLog::Warn("Adding life : " + std::to_string(num));
    // Lives beyond the cap are lost: 4 lives plus 3 with a cap of 5 give 5. The toast below still
    // names the 3.
    Lifes = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(Lifes) + num, CapOfLife));
    if (resetTimer) RestartLifeTimer();
    if (toast) ToastLater(gameObject(), LIFE_TOAST_DELAY, TextStrings::GetFmt(Rows::ID_ADDED_LIFE, num), LIFE_TOAST_SECONDS);
    SaveLife();
}

void ItemManager::FullLife() {
    PlayClip(&BaseManager::fullLife);
    Lifes = CapOfLife;
    SaveLife();
}

void ItemManager::IncrementCapOfLife(int count, bool showToast) {
    if (!Accepts(count, "IncrementCapOfLife") || count == 0) return;
    if (showToast) ToastLater(gameObject(), 0.0f, TextStrings::GetFmt(Rows::ID_ADDED_LIFE, count), CAP_TOAST_SECONDS);
    // Only the cap grows; the lives in hand stay as they are and LifeChanged is not raised.
    CapOfLife += count;
    engine::ObscuredPrefs::SetInt(PP_KEY_CAP_OF_LIFE, CapOfLife);
}

void ItemManager::SetTotalCapOfLife(int count) {
    // A cap of zero or less would leave no room for any life, so the old cap is kept.
    if (count <= 0) {
        ZorvLog::Error(TypeLabel() + ": a life cap of " + std::to_string(count) + " refused");
        return;
    }
    CapOfLife = count;
    engine::ObscuredPrefs::SetInt(PP_KEY_CAP_OF_LIFE, CapOfLife);
}

TimeSpan ItemManager::GetTimeToFullLife() {
    if (IsLifeFull()) return TimeSpan::Zero;
    // The life now refilling is left out, as its remaining time is added from the timer. With a
    // cap of 5 and 2 lives, 5 - 2 - 1 = 2 whole periods, 1920 s at 960 s each, plus what is left
    // of the current one.
    const int wholePeriods = Lifes >= CapOfLife ? 0 : CapOfLife - Lifes - 1;
    TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(wholePeriods) * LIFE_TIMER_SEC);
    if (Zorv::ZorvEventManager* timers = Timers()) left = left + timers->GetTimeRemaining(EVENT_LIFE_TIMER);
    return left;
}

void ItemManager::SaveLife() {
    Lifes = std::max(Lifes, 0);
    // Unlike gems, lives are not forced to disk here.
    engine::ObscuredPrefs::SetInt(PP_KEY_LIFES, Lifes);
    ScheduleLivesFullNotification();
    LifeChanged.Invoke();
}

void ItemManager::ScheduleLivesFullNotification() {
    // Only once the lives have fallen to one or none, once per count, and never by creating the service.
    if (Lifes > 1 || Lifes >= CapOfLife || Lifes == lastNotifiedLife || !Zorv::LocalNotifications::HasInstance()) {
        return;
    }
    // Remembered so that repeated saves at the same count do not schedule again; a fall from 1 to
    // 0 does, with a later time.
    lastNotifiedLife = Lifes;
    Zorv::LocalNotifications* notifications = Zorv::LocalNotifications::Instance();
    // The earlier notification was timed for another count, so it goes before a new one is made,
    // and it goes even if the settings then forbid a new one.
    if (notificationId) notifications->CancelLocalNotification(*notificationId);
    notificationId.reset();
    const Zorv::ZorvSetting::UserSetting* setting =
        Zorv::ZorvSetting::HasUserSetting() ? Zorv::ZorvSetting::Instance()->userSetting() : nullptr;
    if (setting == nullptr || !setting->notificationOn || !setting->lifeNotificationOn) return;
    // With a cap of 5 and 1 life, 4 lives are missing: 4 x 960 s = 3840 s.
    const float seconds = static_cast<float>(CapOfLife - Lifes) * LIFE_TIMER_SEC;
    notificationId = notifications->ScheduleFullLife(static_cast<int>(seconds));
}

// ---- infinite life --------------------------------------------------------------------------------------------

bool ItemManager::HasInfiniteLife() const { return infiniteLifeTill > ZorvUnbiasedTime::Now(); }

// Negative once the period has ended, so callers that show it should ask HasInfiniteLife first.
TimeSpan ItemManager::GetInfiniteTimeRemaining() const { return infiniteLifeTill - ZorvUnbiasedTime::Now(); }

void ItemManager::SetInfinite(float minutes) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative values.
    if (!(minutes >= 0.0f)) {
        ZorvLog::Error(TypeLabel() + ": SetInfinite refused " + std::to_string(minutes) + " minutes");
        return;
    }
    if (minutes == 0.0f) return;
    const DateTime now = ZorvUnbiasedTime::Now();
    // A running period is extended from its end.
    if (infiniteLifeTill < now) infiniteLifeTill = now;
    // Never more than the limit at once: a huge gift must not run the date past its range.
    const double added = std::min(static_cast<double>(minutes), MAX_INFINITE_LIFE_HOURS * 60.0);
    // A period with 30 minutes left that is given 60 more ends 90 minutes from now, unless the
    // limit, measured from now, comes sooner.
    infiniteLifeTill = std::min(infiniteLifeTill.AddMinutes(added), now.AddHours(MAX_INFINITE_LIFE_HOURS));
    // Called after the new end is set, so LifeChanged listeners already see infinite life running.
    FullLife();
    Zorv::ZorvObscuredPrefs::SetDate(InfiniteLifeKey, infiniteLifeTill);
}

// ---- spins ----------------------------------------------------------------------------------------------------

void ItemManager::AddSpin(int count, bool toast) {
    if (!Accepts(count, "AddSpin") || count == 0) return;
    ZorvLog::Warn("Adding Spin: " + std::to_string(count));
    // Spins join the stock at once, with no pending stage, and stop at INT32_MAX.
    Spins = Spins > INT32_MAX - count ? INT32_MAX : Spins + count;
    SaveSpins();
    PlayClip(&BaseManager::fullLife);
    if (toast) ToastLater(gameObject(), SPIN_TOAST_DELAY, TextStrings::GetFmt(Rows::ID_ADDED_SPIN, count), SPIN_TOAST_SECONDS);
}

void ItemManager::SpendSpin(int count) {
    if (!Accepts(count, "SpendSpin") || count == 0) return;
    // A spend is all or nothing: asking for 3 with 2 in stock is logged and leaves 2.
    if (Spins < count) {
        ZorvLog::Error("Cannot spend spins. Spending " + std::to_string(count) + " spins out of " +
                       std::to_string(Spins));
        return;
    }
    Spins -= count;
    SaveSpins();
}

void ItemManager::SaveSpins() {
    Spins = std::max(Spins, 0);
    // Spins have no change event here, so a display of them must read the count itself.
    engine::ObscuredPrefs::SetInt(PP_KEY_SPINS, Spins);
}

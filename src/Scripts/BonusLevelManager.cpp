/*
 * Keeps the wait for the next bonus level and the rewards earned in past ones, both backed by
 * obscured prefs. Bubbles collected during a level only raise two counters; ending the level, or
 * starting another, merges them into the uncollected list. A save in between stores the list with
 * the counters added but leaves memory unchanged. TakeRewards finally empties memory and store
 * together.
 */
#include "Scripts/BonusLevelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Scripts/AppConfig.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Serializers/ZorvSerializer.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/ObscuredPrefs.h"

namespace {

using GiftReward = BonusLevelManager::GiftReward;

/// Adds `count` of `type` to the list, into the entry of that kind when there is one.
void AddTo(std::vector<GiftReward>& list, BonusLevelManager::GiftType type, int count) {
    if (count <= 0) return;
    for (GiftReward& reward : list) {
        if (reward.type == type) {
            // Compared before adding, because the sum itself could overflow. With a count of 10, a
            // quantity of 2147483640 is above 2147483637 and is set to INT32_MAX.
            reward.quantity = reward.quantity > INT32_MAX - count ? INT32_MAX : reward.quantity + count;
            return;
        }
    }
    list.emplace_back(type, count);
}

}  // namespace

void BonusLevelManager::Init() {
    // Leaving the game scene ends a bonus level however it was left.
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) {
        if (index != Zorv::Constants::Levels::GAME) EndBonusLevelIfActive();
    });
}

void BonusLevelManager::OnDestroy() {
    // The handler captures this, so it has to be removed before the object goes.
    engine::SceneManager::sceneLoaded.Remove(this);
    ZorvSingleton::OnDestroy();
}

void BonusLevelManager::Initialize() {
    LoadRewards();
    LoadRemainingTime();
}

void BonusLevelManager::Save() {
    ZorvSingleton::Save();
    SaveRewards();
    SaveRemainingTime();
}

// Loading the list during a level would count bubbles twice: 5 stored gems and 3 running ones are
// saved as 8, and with 8 loaded while the counter still holds 3, the next save would write 11.
void BonusLevelManager::RefreshPause() {
    ZorvSingleton::RefreshPause();
    // During a bonus level the store holds the counts on top of the list: memory stays the one to trust.
    if (!IsBonusLevelActive) LoadRewards();
    LoadRemainingTime();
}

bool BonusLevelManager::IsAvailable() const { return engine::Time::time() > nextHit; }

float BonusLevelManager::GetRemainingSeconds() const { return nextHit - engine::Time::time(); }

std::string BonusLevelManager::GetRemainingTimeString(const std::optional<std::string>& readyText) const {
    // The cast cuts toward zero: 59.9 seconds show as 59, and 0.9 becomes 0, which already gives
    // the ready text.
    const auto seconds = static_cast<int64_t>(GetRemainingSeconds());
    if (readyText && seconds <= 0) return *readyText;
    return ZorvExtensions::ToZorvString(Zorv::TimeSpan::FromSeconds(static_cast<double>(seconds)));
}

void BonusLevelManager::ResetEventTime() { nextHit = engine::Time::time() + AppConfig::GetBonusLevelTime(); }

void BonusLevelManager::ClearAward() {
    bonusLevelRewards.reset();
    engine::ObscuredPrefs::DeleteKey(PP_KEY_PENDING_GIFTS);
}

void BonusLevelManager::BonusLevelStarted() { ResetEventTime(); }

void BonusLevelManager::StartBonusLevel() {
    // Must run before the new kind is picked: boosterCount is booked under SelectedBoosterGift, so
    // picking first would turn the earlier level's boosters into the new kind.
    MergeCounts();
    GiftManager* gifts = GiftManager::Instance();
    // Without a GiftManager the kind falls back to gems, and booster bubbles then add to the gem
    // entry.
    SelectedBoosterGift = gifts != nullptr ? gifts->GetRandomGift(false, false, false).type : GiftType::GEMS;
    coinCount = 0;
    boosterCount = 0;
}

// A negative number counts as 0, so the counters never go down here.
void BonusLevelManager::AddCoin(int number) { coinCount += std::max(number, 0); }

void BonusLevelManager::AddBoster(int number) { boosterCount += std::max(number, 0); }

void BonusLevelManager::EndBonusLevel() {
    IsBonusLevelActive = false;
    MergeCounts();
    SaveRewards();
}

void BonusLevelManager::EndBonusLevelIfActive() {
    if (IsBonusLevelActive) EndBonusLevel();
}

// Works on a copy and changes no member, so saving in the middle of a level can be repeated
// without adding the counts twice.
std::vector<GiftReward> BonusLevelManager::WithCounts() const {
    std::vector<GiftReward> list = bonusLevelRewards.value_or(std::vector<GiftReward>{});
    // Each coin bubble is worth one gem.
    AddTo(list, GiftType::GEMS, coinCount);
    AddTo(list, SelectedBoosterGift, boosterCount);
    return list;
}

void BonusLevelManager::MergeCounts() {
    // With nothing counted the list is left alone, so an absent list stays absent and does not
    // become an empty one.
    if (coinCount == 0 && boosterCount == 0) return;
    bonusLevelRewards = WithCounts();
    // The counts are now part of the list; left in place, the next WithCounts would add them
    // again.
    coinCount = 0;
    boosterCount = 0;
}

void BonusLevelManager::StoreList(const std::vector<GiftReward>& list) {
    // An empty list is stored as no key at all, which LoadRewards reads back as no rewards.
    if (list.empty()) {
        engine::ObscuredPrefs::DeleteKey(PP_KEY_PENDING_GIFTS);
        return;
    }
    ZorvLog::Info("BonusLevelManager: Saving bonus level rewards: " + Zorv::ZorvSerializer::SerializeJson(list));
    Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_PENDING_GIFTS, list);
}

void BonusLevelManager::SaveRewards() { StoreList(WithCounts()); }

void BonusLevelManager::LoadRewards() {
    bonusLevelRewards = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::optional<std::vector<GiftReward>>>(
        PP_KEY_PENDING_GIFTS, std::nullopt);
    if (!bonusLevelRewards) return;
    auto& list = *bonusLevelRewards;
    // The size before filtering lets a single check below report both dropped entries and a list
    // cut to MAX_PENDING.
    const size_t before = list.size();
    // Only gems and boosters are bonus rewards, and only positive counts of them.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const GiftReward& r) {
                                  return r.quantity <= 0 ||
                                         (r.type != GiftType::GEMS && !GiftManager::BoosterOf(r.type).has_value());
                              }),
               list.end());
    if (list.size() > MAX_PENDING) list.resize(MAX_PENDING);
    if (list.size() != before) {
        ZorvLog::Error("BonusLevelManager: the stored bonus rewards held entries that are no reward; they are dropped");
    }
}

void BonusLevelManager::SaveRemainingTime() {
    // Stores the seconds left, not nextHit itself, because nextHit is measured on a clock that
    // begins again with each launch.
    engine::ObscuredPrefs::SetFloat(PLAY_TIME_REMAINING_KEY, nextHit - engine::Time::time());
}

void BonusLevelManager::LoadRemainingTime() {
    float remaining = engine::ObscuredPrefs::GetFloat(PLAY_TIME_REMAINING_KEY, MISSING_WAIT);
    // Clamp would let NaN through, as comparisons with it are false; nextHit would then be NaN and
    // IsAvailable would stay false.
    if (std::isnan(remaining)) {
        ZorvLog::Error("BonusLevelManager: the stored wait is no number; a full wait starts");
        remaining = MISSING_WAIT;
    }
    // A wait that had already passed was saved as a negative number and becomes 0, so the level is
    // available as soon as game time moves on. A value above one full wait is cut to it.
    nextHit = engine::Time::time() + std::clamp(remaining, 0.0f, AppConfig::GetBonusLevelTime());
}

std::vector<GiftReward> BonusLevelManager::TakeRewards() {
    // Copied before ClearAward, which resets the list. The counts of a running level are not part
    // of it until they are merged.
    std::vector<GiftReward> list = bonusLevelRewards.value_or(std::vector<GiftReward>{});
    ClearAward();
    return list;
}

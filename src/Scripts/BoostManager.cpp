/*
 * Keeps the booster stock and the pre-level picks, and writes both to ObscuredPrefs under separate
 * keys as they change. The stock loads on first use through Check, and changes to it or to the
 * picks are announced by BoostChanged. A pick is paid for by the caller through SpendBoost before
 * TogglePreLevelBoost lists it. LevelStarted then starts HandOver, which passes the picks one by
 * one to the listeners of AwardPreLevelBoost. Picks left over from an earlier run go back to the
 * stock at the first load.
 */
#include "Scripts/BoostManager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Scripts/AppConfig.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using Json = nlohmann::ordered_json;

namespace {

std::string Name(BoostType kind) { return Zorv::ZorvEnum::ToText(kind); }

/// A stored count that fits an int, or none.
std::optional<int> CountOf(const Json& value) {
    // Unsigned is tested first because the library's is_number_integer is also true for unsigned
    // values, and a huge one would wrap when read as int64_t. So 3000000000 gives none, -4 passes
    // as -4 for Load to raise to 0, and 5.0 gives none because it is a float.
    if (value.is_number_unsigned()) {
        const uint64_t n = value.get<uint64_t>();
        return n <= static_cast<uint64_t>(INT32_MAX) ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        return std::in_range<int>(n) ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    return std::nullopt;
}

/// The kind a stored member names (exactly as written, or in another letter case), none for a foreign name.
std::optional<BoostType> KindNamed(const std::string& name) {
    std::optional<BoostType> kind = Zorv::ZorvEnum::Parse<BoostType>(name);
    if (kind && !Zorv::ZorvEnum::NameOf(*kind)) return std::nullopt;  // a bare number that is no kind
    return kind;
}

}  // namespace

// None marks a kind that is not sold; BuyBoost relies on that to refuse it.
std::optional<int> BoostManager::UnitCost(BoostType kind) {
    switch (kind) {
    case BoostType::Arrow:
    case BoostType::DoubleScore:
    case BoostType::Fireball:
    case BoostType::Snake: return 8;
    case BoostType::ThreeBubbles: return 10;
    case BoostType::PlusBalls:
    case BoostType::Magic:
    case BoostType::Bomb: return 7;
    case BoostType::PeekUp: return 5;
    default: return std::nullopt;
    }
}

bool BoostManager::IsPreLevel(BoostType kind) {
    // Tests a range of enum values, so the order in BoostType matters: a new pre-level kind has to
    // lie between Arrow and PlusBalls, and an in-level one between Magic and Snake.
    const int value = static_cast<int>(kind);
    return value >= static_cast<int>(BoostType::Arrow) && value <= static_cast<int>(BoostType::PlusBalls);
}

bool BoostManager::IsInLevel(BoostType kind) {
    const int value = static_cast<int>(kind);
    return value >= static_cast<int>(BoostType::Magic) && value <= static_cast<int>(BoostType::Snake);
}

// ---- loading and storing ----------------------------------------------------------------------------------------

void BoostManager::Initialize() {
    Load();
    // Announced only after Load has filled boostPurchased. Listeners ask for counts, which runs
    // Check again, and an empty stock at that point would start another load.
    BoostChanged.Invoke();
}

void BoostManager::Check() {
    if (!boostPurchased) Initialize();
}

void BoostManager::Load() {
    // Built aside and moved in whole at the end, so a reload replaces the old stock instead of
    // mixing with it.
    std::map<BoostType, int> stock;
    foreignEntries_.clear();
    if (engine::ObscuredPrefs::HasKey(PP_KEY)) {
        const Json stored = Json::parse(engine::ObscuredPrefs::GetString(PP_KEY, ""), nullptr, false);
        if (!stored.is_object()) {
            ZorvLog::Error(TypeLabel() + ": the stored booster stock is unreadable; every booster starts at " +
                           std::to_string(INITIAL_COUNT));
        } else {
            for (const auto& [name, value] : stored.items()) {
                const std::optional<BoostType> kind = KindNamed(name);
                if (!kind) {
                    ZorvLog::Warn(TypeLabel() + ": stored booster \"" + name + "\" is no kind of this build; kept");
                    // Kept as raw JSON text and written back by StoreStock, so saving with this
                    // build does not erase a count that another build understands.
                    foreignEntries_[name] = value.dump();
                    continue;
                }
                const std::optional<int> read = CountOf(value);
                if (!read) {
                    ZorvLog::Error(TypeLabel() + ": the stored count of " + Name(*kind) + " is unreadable; it starts at " +
                                   std::to_string(INITIAL_COUNT));
                    continue;
                }
                int count = *read;
                if (count < 0) {
                    ZorvLog::Warn(TypeLabel() + ": stored count " + std::to_string(count) + " of " + Name(*kind) +
                                  " is below 0; reading 0");
                    count = 0;
                }
                stock[*kind] = count;
            }
        }
    }
    // Fills only the gaps: kinds missing from the record and those skipped above as unreadable
    // start at INITIAL_COUNT, while a stored 0 stays 0.
    for (BoostType kind : KINDS) stock.try_emplace(kind, INITIAL_COUNT);
    boostPurchased = std::move(stock);
    GiveBackUnappliedPicks();
}

void BoostManager::GiveBackUnappliedPicks() {
    // Only the first load of a run: later picks of this run are not lost, they are waiting for their level.
    if (picksGivenBack_) return;
    // Set before anything is read, so a later reload in the same run cannot refund picks that are
    // still waiting for their level.
    picksGivenBack_ = true;
    if (!engine::ObscuredPrefs::HasKey(PP_KEY_PICKS)) return;
    const Json stored = Json::parse(engine::ObscuredPrefs::GetString(PP_KEY_PICKS, ""), nullptr, false);
    int given = 0;
    if (stored.is_array()) {
        for (const Json& entry : stored) {
            const std::optional<BoostType> kind = entry.is_string() ? KindNamed(entry.get<std::string>()) : std::nullopt;
            // Entries that are not text, name no kind or name an in-level kind are passed over;
            // the rest of the list still counts.
            if (!kind || !IsPreLevel(*kind)) continue;
            int& count = (*boostPurchased)[*kind];
            // A count already at the top of int stays there, as one more would overflow.
            if (count < INT32_MAX) ++count;
            ++given;
        }
    } else {
        ZorvLog::Error(TypeLabel() + ": the stored pre-level picks are unreadable; dropped");
    }
    // Removed whether or not it could be read, so the same picks are not refunded again on the
    // next start.
    engine::ObscuredPrefs::DeleteKey(PP_KEY_PICKS);
    if (given > 0) {
        ZorvLog::Info(TypeLabel() + ": " + std::to_string(given) +
                      " picked booster(s) never reached a level; given back to the stock");
    }
    StoreStock();
}

void BoostManager::StoreStock() {
    if (!boostPurchased) return;
    Json record = Json::object();
    for (const auto& [kind, count] : *boostPurchased) record[Name(kind)] = count;
    for (const auto& [name, raw] : foreignEntries_) {
        // A current kind wins over a kept entry of the same name.
        if (!record.contains(name)) record[name] = Json::parse(raw, nullptr, false);
    }
    engine::ObscuredPrefs::SetString(PP_KEY, record.dump());
}

void BoostManager::StorePicks() {
    // No picks means no key, which lets the next start skip the refund straight away.
    if (preLevelBoosts.empty()) {
        engine::ObscuredPrefs::DeleteKey(PP_KEY_PICKS);
        return;
    }
    Json picks = Json::array();
    for (BoostType kind : preLevelBoosts) picks.push_back(Name(kind));
    engine::ObscuredPrefs::SetString(PP_KEY_PICKS, picks.dump());
}

void BoostManager::Save() {
    Zorv::ZorvSingleton<BoostManager>::Save();
    StoreStock();
}

// ---- stock --------------------------------------------------------------------------------------------------

int BoostManager::GetBoostCount(BoostType kind) {
    Check();
    auto it = boostPurchased->find(kind);
    return it != boostPurchased->end() ? it->second : 0;
}

int BoostManager::GetCost(BoostType kind) {
    Check();
    const std::optional<int> unit = UnitCost(kind);
    if (!unit) {
        ZorvLog::Error("Asking cost for unknown boost: " + Name(kind));
        return 0;
    }
    // The cast cuts the fraction off: a unit of 7 with a factor of 1.5 makes 10.5 and costs 10.
    return static_cast<int>(static_cast<float>(*unit) * AppConfig::ConfigAdjustFactor());
}

bool BoostManager::BuyBoost(BoostType kind, int quantity, int price) {
    Check();
    if (quantity < 0 || price < 0) {
        ZorvLog::Error(TypeLabel() + ": BuyBoost refused a negative count (" + std::to_string(quantity) + " for " +
                       std::to_string(price) + " gems)");
        return false;
    }
    if (quantity == 0) return false;
    // A price of 0 asks for the price to be worked out here. With a factor of 1, three PeekUp cost
    // 5 * 3 = 15 gems. A price above 0 is taken as given.
    if (price == 0) {
        // A kind that is not sold would otherwise come for free.
        if (!UnitCost(kind)) {
            ZorvLog::Error("Asking cost for unknown boost: " + Name(kind));
            return false;
        }
        // Multiplied in 64 bits so that the range test works: 300000000 at 8 gems is 2400000000,
        // which an int cannot hold, and the purchase is refused.
        const int64_t total = static_cast<int64_t>(GetCost(kind)) * quantity;
        if (total > INT32_MAX) return false;
        price = static_cast<int>(total);
    }
    ItemManager* items = ItemManager::Instance();
    // Too few gems ends it here, before the stock is touched or the added sound is played.
    if (items == nullptr || ItemManager::Gems < price) return false;
    // Stored before the gem spend, whose flush then writes both: a kill keeps either both or neither.
    AddToStock(kind, quantity, ReasonLabel::Purchased);
    if (!items->TrySpendGems(price, Name(kind) + Zorv::ZorvEnum::ToText(ReasonLabel::BoostBuy))) {
        (*boostPurchased)[kind] -= quantity;
        StoreStock();
        BoostChanged.Invoke();
        return false;
    }
    return true;
}

void BoostManager::AddBoost(BoostType kind, int quantity, ReasonLabel reasonLabel) {
    Check();
    if (quantity < 0) {
        ZorvLog::Error(TypeLabel() + ": AddBoost refused a negative count " + std::to_string(quantity) + " of " +
                       Name(kind));
        return;
    }
    if (quantity == 0) return;
    AddToStock(kind, quantity, reasonLabel);
    // What was given is on disk at once.
    engine::PlayerPrefs::Save();
}

// Expects a loaded stock and a quantity that is not negative; AddBoost and BuyBoost check both
// first. It does not flush to disk, which is left to the caller.
void BoostManager::AddToStock(BoostType kind, int quantity, ReasonLabel reasonLabel) {
    Zorv::ZorvGoogleAnalytics::SendEventHit("Boost", Name(kind), Zorv::ZorvEnum::ToText(reasonLabel), quantity);
    int& count = (*boostPurchased)[kind];
    // Compares against the room left instead of adding first, since the sum itself could overflow.
    // At 2147483640 plus 10 the count stops at 2147483647.
    count = count > INT32_MAX - quantity ? INT32_MAX : count + quantity;
    if (BaseManager::HasInstance()) {
        BaseManager* sfx = BaseManager::Instance();
        sfx->CreatePlayAudioObject(sfx->boostAdded);
    }
    StoreStock();
    BoostChanged.Invoke();
}

bool BoostManager::SpendBoost(BoostType kind) {
    Check();
    auto it = boostPurchased->find(kind);
    // Returns false without a save or an event when none is held, so callers can use the result as
    // the test for having one.
    if (it == boostPurchased->end() || it->second <= 0) return false;
    ZorvLog::Info("Awarding boost: " + Name(kind));
    --it->second;
    StoreStock();
    BoostChanged.Invoke();
    return true;
}

// ---- pre-level picks ------------------------------------------------------------------------------------------

void BoostManager::TogglePreLevelBoost(BoostType kind, bool addBack) {
    if (!IsPreLevel(kind)) {
        ZorvLog::Error("Asking me to activate boost : " + Name(kind) + " before level started..");
        return;
    }
    Check();
    auto it = std::find(preLevelBoosts.begin(), preLevelBoosts.end(), kind);
    if (it != preLevelBoosts.end()) {
        preLevelBoosts.erase(it);
        StorePicks();
        // With addBack false the pick is dropped and the booster is not returned. When a kind is
        // added to the list, addBack has no effect.
        if (addBack) AddBoost(kind, 1, ReasonLabel::Unknown);
    } else {
        preLevelBoosts.push_back(kind);
        StorePicks();
    }
    BoostChanged.Invoke();
}

bool BoostManager::IsPreLevelBoostActivated(BoostType kind) const {
    if (!IsPreLevel(kind)) {
        ZorvLog::Error("Asking me to activate boost : " + Name(kind) + " before level started..");
        return false;
    }
    return std::find(preLevelBoosts.begin(), preLevelBoosts.end(), kind) != preLevelBoosts.end();
}

void BoostManager::LevelStarted() {
    // A level started again before the last hand-over ended: what was handed over is off the list already.
    if (handOver_.valid()) StopSteps(handOver_);
    handOver_ = StartSteps(HandOver());
}

engine::Steps BoostManager::HandOver() {
    co_await engine::Seconds{LEVEL_START_WAIT};
    // A copy, because the loop erases from preLevelBoosts and the list can also change during the
    // waits. Each kind is looked up again below, so one un-picked meanwhile is not awarded.
    const std::vector<BoostType> picks = preLevelBoosts;
    for (BoostType kind : picks) {
        auto it = std::find(preLevelBoosts.begin(), preLevelBoosts.end(), kind);
        // Without a listener the pick stays listed and stored for a later level.
        if (it != preLevelBoosts.end() && AwardPreLevelBoost.Count() > 0) {
            preLevelBoosts.erase(it);
            // Taken off the list and stored before the award, so a restart of the level or of the
            // game in the middle cannot award it a second time.
            StorePicks();
            AwardPreLevelBoost.Invoke(kind);
        }
        co_await engine::Seconds{HAND_OVER_GAP};
    }
    // Forgets the finished run, so the next LevelStarted does not try to stop it.
    handOver_ = {};
    BoostChanged.Invoke();
}

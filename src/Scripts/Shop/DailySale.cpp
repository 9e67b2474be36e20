/*
 * Keeps the run's list of sales and answers which one counts now. Entries pass through Add, and
 * AddActive filters out those not running. Nothing prunes the list by time, so GetLargestSale
 * tests each entry's type and clock on every call, and GetMaxSaleValue builds on it. The same
 * records also word their own notifications.
 */
#include "Scripts/Shop/DailySale.h"

#include <algorithm>

#include <fmt/format.h>

#include "Localization/Localization.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"

namespace Zorv {

namespace {

using Row = Localization::rowIds;
constexpr int HOURS_BEFORE_DAYS = 48;

}  // namespace

// At 12:00 this gives 10:00 to 11:00. The type stays NONE and the value 0, so even a text that
// fills only the dates leaves the record invalid.
DailySale::SaleInfo::SaleInfo() : start(DateTime::UtcNow().AddHours(-2.0)), end(start.AddHours(1.0)) {}

DailySale::SaleInfo::SaleInfo(float value, Type type, DateTime from, DateTime to)
    : sale(value), saleType(type), start(from), end(to) {}

DailySale::SaleInfo::SaleInfo(float value, Type type, DateTime from, int hours)
    : sale(value), saleType(type), start(from), end(from.AddHours(hours)) {}

// NONE, or a number outside the enum, is invalid whatever its value; the two real types need a
// value above zero.
bool DailySale::SaleInfo::IsValid() const {
    switch (saleType) {
        case Type::BONUS_MULTIPLIER:
        case Type::IN_APP_BONUS: return sale > 0.0f;
        default: return false;
    }
}

bool DailySale::SaleInfo::IsActive() const {
    if (!IsValid()) return false;
    const DateTime now = DateTime::UtcNow();
    return start < now && now < end;
}

// Looks at the clock alone, so an invalid record can expire too. At the exact end moment a sale is
// neither active nor expired.
bool DailySale::SaleInfo::IsExpired() const { return DateTime::UtcNow() > end; }

bool DailySale::SaleInfo::IsWaiting() const { return DateTime::UtcNow() < start; }

TimeSpan DailySale::SaleInfo::TimeRemaining() const { return IsActive() ? end - DateTime::UtcNow() : TimeSpan(); }

std::string DailySale::SaleInfo::NotificationTitle() const {
    switch (saleType) {
        case Type::IN_APP_BONUS: return fmt::format("{}% ", sale) + TextStrings::Get(Row::ID_SALE_NOTIF_TITLE);
        case Type::BONUS_MULTIPLIER: return fmt::format("{}x Bonus Now", sale);
        default:
            ZorvLog::Error("NotificationTitle: Invalid saletype: " + ToString());
            return "Plinkory";
    }
}

std::string DailySale::SaleInfo::NotificationMessage() const {
    const int hours = static_cast<int>((end - start).TotalHours());
    std::string duration = std::to_string(hours) + (hours == 1 ? " hour" : " hours");
    // Whole days only, the rest is dropped: 47 hours stays "47 hours", 48 becomes "2 days" and 71
    // is still "2 days".
    if (hours >= HOURS_BEFORE_DAYS) {
        const int days = hours / 24;
        duration = std::to_string(days) + (days == 1 ? " day" : " days");
    }
    switch (saleType) {
        case Type::IN_APP_BONUS: return TextStrings::GetFmt(Row::ID_SALE_NOTIF_DESC, static_cast<int>(sale));
        case Type::BONUS_MULTIPLIER: return fmt::format("{}x Bonus coins. {} remaining.", sale, duration);
        default:
            ZorvLog::Error("NotificationMessage: Invalid saletype: " + ZorvEnum::ToText(saleType));
            return TextStrings::Get(Row::ID_LOVE);
    }
}

std::string DailySale::SaleInfo::ToString() const {
    return fmt::format("[SaleInfo] sale:{0}, saleType:{1}, start:{2}, end:{3}", sale, ZorvEnum::ToText(saleType),
                       start.ToIsoString(), end.ToIsoString());
}

void DailySale::Add(const SaleInfo& info) {
    ZorvLog::Info("Added sale: " + info.ToString());
    sales.push_back(info);
}

// Refuses an empty optional, an invalid record, and a sale that has ended or not yet begun. It
// does not look for an equal entry, so adding the same sale twice lists it twice.
bool DailySale::AddActive(const std::optional<SaleInfo>& info) {
    if (!info || !info->IsActive()) return false;
    Add(*info);
    return true;
}

float DailySale::GetMaxSaleValue(SaleInfo::Type type) {
    const std::optional<SaleInfo> largest = GetLargestSale(type);
    // Zero can only mean no active sale, because an active one has a value above zero.
    return largest ? largest->sale : 0.0f;
}

std::optional<DailySale::SaleInfo> DailySale::GetLargestSale(SaleInfo::Type type) {
    std::optional<SaleInfo> best;
    for (const SaleInfo& info : sales) {
        if (info.saleType != type || !info.IsActive()) continue;
        // The strict comparison keeps the earlier entry on a tie: of 20, 30 and 30 the second is
        // returned, as a copy independent of the list.
        if (!best || info.sale > best->sale) best = info;
    }
    return best;
}

void DailySale::Remove(const SaleInfo& info) {
    // Equality covers value, type, start and end. Only the first match goes, and without a match
    // the list is unchanged.
    const auto it = std::find(sales.begin(), sales.end(), info);
    if (it != sales.end()) sales.erase(it);
}

}  // namespace Zorv

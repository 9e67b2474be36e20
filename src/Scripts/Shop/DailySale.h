#pragma once
// The time-limited sales the running app knows of. A sale is active strictly between its start and its end on the
// device's UTC clock; nothing removes an ended sale, every question tests activity afresh. The list itself is never
// stored: SaleManager keeps the plan and reloads what is active.
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

class DailySale {
public:
    DailySale() = delete;

    struct SaleInfo {
        enum class Type { NONE = 0, BONUS_MULTIPLIER = 1, IN_APP_BONUS = 2 };

        /// A percentage for IN_APP_BONUS, a multiplier for BONUS_MULTIPLIER.
        float sale = 0.0f;
        Type saleType = Type::NONE;
        /// Both bounds exclusive, UTC.
        DateTime start;
        DateTime end;

        /// The record a JSON text fills: inactive (it ended an hour ago) until the text says otherwise.
        SaleInfo();
        SaleInfo(float value, Type type, DateTime from, DateTime to);
        SaleInfo(float value, Type type, DateTime from, int hours);

        bool IsActive() const;
        /// The type and value tests of IsActive, without the clock.
        bool IsValid() const;
        bool IsExpired() const;
        bool IsWaiting() const;
        /// end − now while active, else zero.
        TimeSpan TimeRemaining() const;
        std::string NotificationTitle() const;
        std::string NotificationMessage() const;
        std::string NotificationLargeIcon() const { return {}; }
        /// "[SaleInfo] sale:5, saleType:IN_APP_BONUS, start:…, end:…".
        std::string ToString() const;

        bool operator==(const SaleInfo&) const = default;
    };

    /// The sales of this run, in the order they were added.
    static inline std::vector<SaleInfo> sales;

    static void Add(const SaleInfo& info);
    /// Appends an active sale only; true when it did.
    static bool AddActive(const std::optional<SaleInfo>& info);
    /// The largest value among the active sales of `type`; 0 when none.
    static float GetMaxSaleValue(SaleInfo::Type type);
    /// The active sale of `type` with the largest value (the first listed on a tie); none when there is none.
    static std::optional<SaleInfo> GetLargestSale(SaleInfo::Type type);
    static void Remove(const SaleInfo& info);
};

ZORV_ENUM(DailySale::SaleInfo::Type, NONE, BONUS_MULTIPLIER, IN_APP_BONUS)
ZORV_RECORD(DailySale::SaleInfo, sale, saleType, start, end)

}  // namespace Zorv

#pragma once
// The four one-time packs: whether each was bought and whether its offer was seen, kept in the protected store,
// and whether a seasonal pack's season is on (both seasons are over; their offers never run).
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/PackOffer.h"
#include "engine/core/Event.h"

class SeasonalPackManager : public Zorv::ZorvSingleton<SeasonalPackManager> {
public:
    /// Also the pack dialog's theme.
    using PackType = PackOffer::PackType;

    /// Raised when a pack is marked bought.
    static inline engine::Event<PackType> OnPackPurchased;

    /// A player who saw or bought the welcome offer may meet the endless treasure this many days later.
    static constexpr int ENDLESS_TREASURE_DELAY_DAYS = 1;

    static const Zorv::DateTime ChristmasEnd;
    static const Zorv::DateTime USIndependenceEnd;

    SeasonalPackManager() = default;

    bool IsPackPurchased(PackType pack) const;
    void SetPackPurchased(PackType pack);
    bool IsPackSeen(PackType pack) const;
    void SetPackSeen(PackType pack);

    /// The bought key of a pack; another value logs and gives "PackPurchased".
    static std::string GetPPKey(PackType pack);
    /// The seen key of a pack; another value logs and gives "PackSeen".
    static std::string GetSeenPPKey(PackType pack);

    /// The pack a product id stands for; NONE for any other id.
    static PackType PackOfProduct(const std::string& productId);

    static bool IsChristmas() { return false; }
    static bool IsIndependence() { return false; }
    static Zorv::TimeSpan GetChristmasSaleTimeRemaining();
    static Zorv::TimeSpan GetIndependenceSaleTimeRemaining();
    /// No pack shows a countdown: always empty.
    static std::string GetSaleTimeRemaining(PackType) { return {}; }

    /// Lets the pack dialog mark what it shows as seen and read the life cap.
    static void InstallPackOffer();

    /// Raised where the endless-treasure event would arm its start timer (until that event exists here).
    static inline engine::Event<int> EventStartTimerArmed;

private:
    static void ArmEndlessTreasure();
};

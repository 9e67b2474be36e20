#pragma once
// Finds the operators' personal gift for this player in the remote configuration and, when the map's pop-up chain
// asks, shows its message; OK grants it once, and its id is kept so that it is never granted again.
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/AdminGift/AdminGift.h"
#include "engine/core/Event.h"

class AdminGiftChecker : public Zorv::ZorvSingleton<AdminGiftChecker> {
public:
    /// Protected-store key of the granted ids (JSON array of texts).
    static constexpr const char* PP_GIFT_ID_USED = "AdminGiftUsed";
    /// The highest level a gift may unlock up to (the game's level count).
    static constexpr int MAX_UNLOCK_LEVEL = 20000;

    /// Raised after every check.
    static inline engine::Event<> Checked;

    AdminGiftChecker() = default;

    /// Listens for new configurations, stores the empty list on the first run, reads the list and checks.
    void Initialize();
    /// Re-evaluates MyGiftAvailable from the current configuration.
    void Check();
    bool IsItMine(const Zorv::AdminGift& gift) const;
    /// Not granted before, not expired on the corrected UTC clock, and well formed.
    bool IsValidGift(const Zorv::AdminGift& gift) const;
    /// An id, no negative gems, and a level to unlock up to within the game (0: none); refusals are logged.
    static bool IsWellFormed(const Zorv::AdminGift& gift);
    /// Shows the gift dialog when a gift is available; answers whether one was.
    bool AwardGiftIfAny();
    void AwardGift();
    void AwardGift(const Zorv::AdminGift& gift);
    void SaveList();
    void ReadList();
    void RefreshPause() override;

    std::vector<std::string> giftUsed;
    bool MyGiftAvailable = false;

private:
    /// The first gift of the configuration that is this player's and valid; null when none.
    const Zorv::AdminGift* FindMine() const;
    void Grant(const Zorv::AdminGift& gift);
};

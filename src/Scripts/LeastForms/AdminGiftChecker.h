#pragma once
// Least form of the admin gifts until the inventory subsystem is built: it keeps the list of granted gift ids
// (stored empty on the first run) and finds no due gift, since admin gifts arrive with the remote configuration.
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"

class AdminGiftChecker : public Zorv::ZorvSingleton<AdminGiftChecker> {
public:
    /// Protected-store key of the granted ids (JSON array of texts).
    static constexpr const char* PP_GIFT_ID_USED = "AdminGiftUsed";

    AdminGiftChecker() = default;

    void Init() override;
    /// Stores the empty list on the first run, reads the list and checks for due gifts.
    void Initialize();
    /// Due admin gifts granted by this check: none without the remote configuration.
    int Check();

    std::vector<std::string> giftUsed;
};

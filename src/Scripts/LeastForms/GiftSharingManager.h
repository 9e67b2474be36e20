#pragma once
// Least form of gift sharing until the inventory subsystem is built; sharing is inert in the full form as well:
// Initialize does nothing and no gift can be shared.
#include "ZorvLib/Core/ZorvSingleton.h"

class GiftSharingManager : public Zorv::ZorvSingleton<GiftSharingManager> {
public:
    GiftSharingManager() = default;

    void Init() override;
    void Initialize() {}
    bool CanAwardGift() const { return false; }
};

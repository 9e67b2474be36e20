#pragma once
// Gift sharing is inert: the launch initialises it, nothing can be shared, and its icon hides itself.
#include "ZorvLib/Core/ZorvSingleton.h"

class GiftSharingManager : public Zorv::ZorvSingleton<GiftSharingManager> {
public:
    GiftSharingManager() = default;

    void Initialize() {}
    bool CanAwardGift() const { return false; }
};

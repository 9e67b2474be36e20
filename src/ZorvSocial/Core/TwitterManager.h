#pragma once
// A place kept for a second social network; it does nothing.
#include "ZorvLib/Core/ZorvSingleton.h"

class TwitterManager : public Zorv::ZorvSingleton<TwitterManager> {
public:
    TwitterManager() = default;
    void Initialize() {}
};

#pragma once
// Least form of the push-message registration until the backend subsystem is built; its Initialize is empty in the
// full form as well, so calling it only brings the manager into being.
#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvPushManager : public Zorv::ZorvSingleton<ZorvPushManager> {
public:
    ZorvPushManager() = default;

    void Init() override;
    void Initialize() {}
};

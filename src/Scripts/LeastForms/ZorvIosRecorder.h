#pragma once
// Least form of the screen recorder until the analytics subsystem is built; the full form is an empty stub on this
// platform too, so Initialize only brings the manager into being.
#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvIosRecorder : public Zorv::ZorvSingleton<ZorvIosRecorder> {
public:
    ZorvIosRecorder() = default;

    void Init() override;
    void Initialize() {}
};

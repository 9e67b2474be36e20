#pragma once
// The seam of a gameplay screen recorder. Recording needs the phone's own recorder, which this build never has: every
// question answers false and every operation does nothing, so the level flow can call it as it would call a real one.
#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvIosRecorder : public Zorv::ZorvSingleton<ZorvIosRecorder> {
public:
    ZorvIosRecorder() = default;

    bool IsRecording() const { return false; }
    bool HasRecording() const { return false; }
    bool CanRecord() const { return false; }
    bool ShouldRecord() const { return false; }

    void Initialize() {}
    void StartRec() {}
    void StopRec() {}
    void ShareRec() {}
};

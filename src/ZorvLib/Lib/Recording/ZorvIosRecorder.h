#pragma once
// The seam of a gameplay screen recorder. Recording needs the phone's own recorder, which this build never has: every
// question answers false and every operation does nothing, so the level flow can call it as it would call a real one.
// The operations are virtual so that a recorder that can record takes the same calls.
#include "ZorvLib/Core/ZorvSingleton.h"

class ZorvIosRecorder : public Zorv::ZorvSingleton<ZorvIosRecorder> {
public:
    ZorvIosRecorder() = default;

    virtual bool IsRecording() const { return false; }
    virtual bool HasRecording() const { return false; }
    virtual bool CanRecord() const { return false; }
    virtual bool ShouldRecord() const { return false; }

    /// Launch batch (h).
    virtual void Initialize() {}
    /// The game scene's level starts loading.
    virtual void StartRec() {}
    /// The game scene closes.
    virtual void StopRec() {}
    virtual void ShareRec() {}
};

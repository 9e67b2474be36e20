#pragma once
// The recording switch of the settings panel. Recording is never possible in this build, so the switch hides its
// own object as soon as it is enabled; it still shows and keeps the player's stored choice (`recordingOn`), so a
// build that can record finds the choice where the player left it.
#include "ZorvLib/Lib/UI/Buttons/ZorvToggle.h"

class IosRecordingToggle : public Zorv::ZorvToggle {
public:
    /// The base toggle, then `value` into the user setting `recordingOn`.
    void SetToggle(bool value) override;

protected:
    void OnEnable() override;
};

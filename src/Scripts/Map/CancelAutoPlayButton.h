#pragma once
// A map button whose tap also drops a play dialog queued for the map (the player asked for something else).
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class CancelAutoPlayButton : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;
};

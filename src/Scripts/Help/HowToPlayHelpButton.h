#pragma once
// A button that opens the how-to-play screen.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class HowToPlayHelpButton : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;
};

#pragma once
// The map button that opens the themes screen at its characters.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class ThemeButton : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;
};

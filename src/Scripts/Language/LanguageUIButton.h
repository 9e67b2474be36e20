#pragma once
// The button that opens the language popup.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class LanguageUIButton : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;
};

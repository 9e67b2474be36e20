#pragma once
// A button that opens the help screen on its tab.
#include "Scripts/Help/HelpScreenUI.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class HelpScreenUIButton : public Zorv::ZorvButtonInteractable {
public:
    HelpScreenUI::TabType tab = HelpScreenUI::TabType::BALLS;

    void OnClick() override;
};

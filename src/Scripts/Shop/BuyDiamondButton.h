#pragma once
// Opens the gem shop.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class BuyDiamondButton : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;
};

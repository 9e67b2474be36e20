#pragma once
// Opens the life shop.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class BuyLifeButton : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;
};

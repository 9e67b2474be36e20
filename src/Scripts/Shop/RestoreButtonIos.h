#pragma once
// Restores the store's purchases; only iOS asks for such a button, so elsewhere it removes itself.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class RestoreButtonIos : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;

protected:
    void Awake() override;
};

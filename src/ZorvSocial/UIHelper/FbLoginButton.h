#pragma once
// A button that asks for the social-network login with the friends permission.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class FbLoginButton : public Zorv::ZorvButtonInteractable {
public:
    void OnClick() override;
};

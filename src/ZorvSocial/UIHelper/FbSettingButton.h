#pragma once
// The settings entry of the social network: the player's photo in a frame and "Disconnect" while logged in (a tap
// asks before logging out), "Connect" otherwise (a tap logs in).
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FbSettingButton : public Zorv::ZorvButtonInteractable {
public:
    engine::Ref<engine::Image> photo;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> connectText;

    void RefreshState();
    void OnClick() override;
    /// Asks whether to log out; "Yes" logs out.
    void ShowDisconnectDialog();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

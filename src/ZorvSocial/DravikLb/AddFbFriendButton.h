#pragma once
// The invite button (or, as its share variant, the post button) of the social network: shown only while logged
// in when asked to; a tap invites the friends (asking for the friends permission first when missing). On Android
// with the game service on, every second tap does nothing, so that a tap that only brought the permission dialog
// back is not taken for a new invite.
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"

class AddFbFriendButton : public CancelAutoPlayButton {
public:
    bool showOnlyIfFbConnected = true;
    bool lastFbClick = false;
    /// The share variant: posts the game instead of inviting.
    bool shareVariant = false;

    void Check();
    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

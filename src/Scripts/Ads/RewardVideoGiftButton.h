#pragma once
// The map's video gift: a few gems for a rewarded video. It offers a random amount from the economy table, shows
// the pre-roll panel first while the player has not switched it off, hides itself when the video is asked for and
// gives the gems through the gift screen when the video paid. The map shows it only where a rewarded video is
// ready (from the level the unlock table gives), so without an ad network it stays hidden.
#include "Scripts/Ads/RewardedVideoPreRoll.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class GiftUI;

class RewardVideoGiftButton : public CancelAutoPlayButton {
public:
    /// The packaged pre-roll panel.
    static constexpr const char* RESOURCE_NAME = "RewardedVideoPreRoll";

    void OnClick() override;
    /// A random entry of the video gift's gem table, shown on the button.
    void RandomizeGems();
    /// Makes the pre-roll panel on first need and shows its object.
    void ShowPreRoll();
    /// Hides the button and asks for the "Map" video.
    void ShowAd();
    /// The video paid: closes the pre-roll panel, gives the gems, offers a new amount.
    void RewardPlayer();
    /// Whether the map should offer the button now: a video is ready, the player is no premium player, and the
    /// map has reached the button's level.
    static bool Offered();

    engine::Ref<engine::Transform> preRpllParent;
    engine::Ref<ZorvText> coins;
    engine::Ref<GiftUI> giftUI;
    bool preRollEnabled = true;
    engine::Ref<RewardedVideoPreRoll> preRoll;
    int gemsToAward = 1;
    /// The video was asked for (the button hid itself).
    bool asked = false;

protected:
    void OnEnable() override;
};

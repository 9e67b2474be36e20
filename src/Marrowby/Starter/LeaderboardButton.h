#pragma once
// The button that opens the best-level leaderboard of the platform game service, or signs in first. It shows, with
// the achievements button beside it, only while the player is not logged in to the social network (whose friends
// leaderboard takes its place then), and never on the Amazon store flavour.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class LeaderboardButton : public Zorv::ZorvButtonInteractable {
public:
    /// The icon the button's image gets when enabled (a sprite resource name).
    std::string defaultIcon;
    /// Nothing reads it.
    std::string iosIcon;
    /// The achievements button shown and hidden with this one.
    engine::Ref<engine::GameObject> defaultAchievementButton;
    /// The image that shows the icon.
    engine::Ref<engine::Image> image;

    void UpdateVisibility();
    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

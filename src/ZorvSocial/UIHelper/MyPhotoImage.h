#pragma once
// The player's own photo on an image, following the leaderboard's copy of it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Image.h"

class MyPhotoImage : public engine::Component {
public:
    /// Its own image when not set.
    engine::Ref<engine::Image> img;

    void RefreshPhoto();
    /// The leaderboard's photo of the player as a sprite; none while it has no valid one.
    static engine::SpritePtr MyPhotoSprite();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

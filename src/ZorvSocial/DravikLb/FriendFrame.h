#pragma once
// The ring around a friend's photo: the registry's default frame, or the invitable one with its plus.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class FriendFrame : public engine::Component {
public:
    /// The frame's image (its own when not set); on the map a sprite renderer instead.
    engine::Ref<engine::Image> img;
    engine::Ref<engine::SpriteRenderer> sr;

    /// The default frame whatever the level.
    void SetLevel(int level);
    void Reset();
    void SetInvitable();

protected:
    void Awake() override;

private:
    /// Its own image or sprite renderer, when none was set.
    void FindPicture();
    void Show(bool invitable);
};

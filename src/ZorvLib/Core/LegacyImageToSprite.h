#pragma once
// Shows what a sprite renderer on the same object would draw through the object's UI image instead, so old
// world-space pictures can live on a canvas. The renderer is hidden; the image shows exactly while there is a sprite.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class LegacyImageToSprite : public engine::Component {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::SpriteRenderer> sr;

protected:
    void Start() override;
    void Update() override;
};

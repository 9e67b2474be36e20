#pragma once
// Shows a sprite on whichever of its object's UI image and world sprite renderer exist, so one component serves
// screens and world objects alike. An object with neither is logged and the component switches itself off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class ZorvImage : public engine::Component {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::SpriteRenderer> sr;

    /// Puts `sprite` (none clears) on the image and on the renderer, each when present.
    void Set(const engine::SpritePtr& sprite);
    /// The image's sprite, else the renderer's, else none.
    engine::SpritePtr Get() const;

protected:
    void Awake() override;
};

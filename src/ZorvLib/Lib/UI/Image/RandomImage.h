#pragma once
// Shows one sprite picked at random from `images` each time it is enabled (on the UI image when there is one,
// else on the sprite renderer).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class RandomImage : public engine::Component {
public:
    std::vector<engine::SpritePtr> images;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::SpriteRenderer> sr;

    /// Picks again.
    void SetNow();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool FindTargets();
};

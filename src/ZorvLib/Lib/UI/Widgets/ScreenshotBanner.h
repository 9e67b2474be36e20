#pragma once
// The banner of a screenshot: the plain picture in the Amazon Underground build (when there is one), otherwise a
// badge picked at random, each time it is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Image.h"

class ScreenshotBanner : public engine::Component {
public:
    engine::SpritePtr plain;
    std::vector<engine::SpritePtr> badges;
    engine::Ref<engine::Image> image;

protected:
    void Awake() override;
    void OnEnable() override;
};

#pragma once
// An image with a second picture for every language but English, chosen once when the scene starts; a later
// language change keeps the picture until the scene is loaded again.
#include "engine/core/Component.h"
#include "engine/render/SpriteAsset.h"

class ImageLocalization : public engine::Component {
public:
    engine::SpritePtr nonEnglish;

protected:
    void Start() override;
};

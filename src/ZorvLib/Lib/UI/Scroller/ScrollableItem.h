#pragma once
// One row of a simple picture-and-text list.
#include <string>

#include "engine/render/SpriteAsset.h"

struct ScrollableItem {
    engine::SpritePtr sprite;
    std::string text;
};

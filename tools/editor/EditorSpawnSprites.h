#pragma once
// Turns map pictures laid out as UI images into world sprites: for each child of its object (a picture holder
// whose first child's first child is the image) a "WorldSprite07"-style sprite object is made under `parent` where
// the image stands; the images are switched off, and with CLEAN destroyed together with this helper. It runs when
// it is enabled, once: it switches itself off afterwards.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EditorSpawnSprites : public engine::Component {
public:
    static constexpr int SORTING_ORDER = -2;
    static constexpr float SCALE = 1.23f;

    /// Receives the sprites; whatever it held before is destroyed.
    engine::Ref<engine::Transform> parent;
    bool CLEAN = false;

    /// "WorldSprite" and the digits of `imageName` in order, with a leading "0" when there is only one.
    static std::string SpriteName(std::string_view imageName);
    /// The work of OnEnable. Answers the sprites made.
    int Spawn();

protected:
    void OnEnable() override;
};

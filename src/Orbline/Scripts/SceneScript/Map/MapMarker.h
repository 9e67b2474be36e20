#pragma once
// The player's marker on the map: a pin above the level it stands on, with the chosen character's face in its
// window, bobbing gently. The face follows the themes screen's choice (Random shows the fox, who is always there).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

class MapMarker : public engine::Component {
public:
    engine::Ref<engine::GameObject> pin;
    engine::Ref<engine::SpriteRenderer> face;

    /// The face's picture for the chosen character.
    static const char* FaceOf(int characterTheme);
    void RefreshFace();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool restKnown = false;
    engine::Vec3 pinRest;
};

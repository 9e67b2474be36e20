#pragma once
// A map icon that is smaller and lower while the player is logged in to the social network (room for the
// friends' pictures), and larger and higher otherwise. Checked when enabled and at every social login.
#include "engine/core/Component.h"

class SetMapIconScale : public engine::Component {
public:
    static constexpr float FB_SCALE = 0.27f;
    static constexpr float NON_FB_SCALE = 0.34f;
    static constexpr float FB_OFFSET = 0.24f;
    static constexpr float NON_FB_OFFSET = 0.4f;

    void Check();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

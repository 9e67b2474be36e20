#pragma once
// A group that only a scene editor would hide: in the running game its alpha is always 1.
#include "engine/core/Component.h"

class HideInEditor : public engine::Component {
protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { Show(); }

private:
    void Show();
};

#pragma once
// The gem counter of the home screen's top bar, kept up to date through the item store's change event. The lives
// beside it are a LifeTimer, which also brings lives back.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class HomeCounter : public engine::Component {
public:
    engine::Ref<engine::Text> label;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
// A counter of the home screen's top bar: the player's lives or gems, kept up to date through the item store's
// change events.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class HomeCounter : public engine::Component {
public:
    enum class Kind { Lives, Gems };

    Kind kind = Kind::Lives;
    engine::Ref<engine::Text> label;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
// A label that shows how many boosters of one kind the player holds, redrawn on every change of the stock.
#include "Scripts/BoostType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class BoostCountLabel : public engine::Component {
public:
    BoostType kind = BoostType::None;
    engine::Ref<engine::Text> label;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

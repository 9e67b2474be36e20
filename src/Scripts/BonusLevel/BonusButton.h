#pragma once
// The bonus level's button on the map: a countdown to the next bonus level, "Ready" once it can be played; a tap
// opens the pre-roll.
#include <optional>

#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class UnicodeManualText;

class BonusButton : public Zorv::ZorvButtonInteractable, public Zorv::IUpdate {
public:
    static constexpr float TICK = 1.0f;

    engine::Ref<UnicodeManualText> timerText;
    std::optional<int> updaterId;

    void ZorvUpdate() override;
    void OnClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ZorvUpdateEntry() override;
};

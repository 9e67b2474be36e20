#pragma once
// A button that, after its own click, presses another button as a tap would (at once, or 0.5 s of game time later
// with `addDelay`), when that button can be pressed.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class DuplicateButton : public Zorv::ZorvButtonInteractable {
public:
    static constexpr float FIRE_DELAY = 0.5f;

    engine::Ref<Zorv::ZorvButtonInteractable> dupButton;
    bool addDelay = false;

    void OnClick() override;
    void Fire();
};

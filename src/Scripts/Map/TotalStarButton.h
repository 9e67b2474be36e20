#pragma once
// The star counter's button: says in words how many stars were earned in how many levels.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class TotalStarsCounter;

class TotalStarButton : public Zorv::ZorvButtonInteractable {
public:
    engine::Ref<TotalStarsCounter> counter;

    void OnClick() override;
};

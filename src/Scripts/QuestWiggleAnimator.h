#pragma once
// Makes the map's quest button wiggle while a finished quest waits to be collected: its animation runs exactly
// then, and when it stops the button is put back upright at its own size.
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/components/Animator.h"
#include "engine/core/Ref.h"

class QuestWiggleAnimator : public Zorv::ZorvUpdater {
public:
    /// The animation on this object (found at creation).
    engine::Ref<engine::Animator> anim;
    bool isAnimating = false;

    void ZorvUpdate() override;

protected:
    void Awake() override;
};

#pragma once
// The aim guide's dots as the player sees them: one sprite per dot of the rules' guide (ArrowController), each
// where the rules put it and shown while the rules show it, in the loaded bubble's colour (the booster dot for
// the booster kinds); the mirrored part beyond a wall likewise. The dots gently pulse toward the board so the
// line reads as moving.
#include <vector>

#include "Orbline/Scripts/Gameplay/Controller/ArrowController.h"
#include "Orbline/Scripts/Gameplay/Scene/SkippedFrames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class AimGuideView : public engine::Component {
public:
    /// World size of one dot.
    static constexpr float DOT_SIZE = 0.15f;
    /// Sorting order (under the bubbles, over the background).
    static constexpr int ORDER = -5;

    /// Mirrors `guide`: `shown` is whether the guide is displayed this frame.
    void Sync(const ArrowController& guide, bool shown);
    /// A hidden guide's Sync would change nothing (every dot off, every dot made).
    bool AtRest(const ArrowController& guide) const;
    /// Dots drawn now (straight part, extender).
    int ActiveDots() const;
    int ActiveExtenderDots() const;

protected:
    void OnEnable() override;
    /// Pulses the dots; with none shown it sleeps until Sync shows some.
    void Update() override;

private:
    engine::SpriteRenderer* Dot(std::vector<engine::Ref<engine::SpriteRenderer>>& pool, size_t index,
                                const char* name);
    /// Lays the pool out along `dots`; the number of dots it shows.
    int Apply(std::vector<engine::Ref<engine::SpriteRenderer>>& pool, const std::vector<ArrowController::Dot>& dots,
              bool shown, const char* name);

    std::vector<engine::Ref<engine::SpriteRenderer>> dots_;
    std::vector<engine::Ref<engine::SpriteRenderer>> extender_;
    int spriteIndex_ = -2;
    float phase_ = 0.0f;
    int shownDots_ = 0;  // what the last Sync turned on; only Sync turns dots on or off
    SkippedFrames skipped_;  // the pulse runs on while the guide sleeps hidden
};

#pragma once
// The level's decorative animals on screen: the flyer crossing the beach's sky behind the bubbles and the walker
// strolling along the sand behind the launcher, each the skeletal figure of its animal ("Animals/<name>"). Both
// follow their rules objects (FlyingBird, AnimalWalk), show only while the player's animal setting is on, and
// make no new round after the level has ended. They hang under the camera rig, so they keep to the screen.
#include <string>
#include <string_view>

#include "Orbline/Scripts/Gameplay/Board/BoardVec2.h"
#include "Orbline/Scripts/Gameplay/Figures/AnimalWalk.h"
#include "Orbline/Scripts/Gameplay/Figures/FlyingBird.h"
#include "Orbline/Scripts/Gameplay/Scene/SkippedFrames.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameplayControllerComponent;

class DecorativeAnimalsView : public engine::Component {
public:
    /// Behind the bubbles (order 0 and up); the walker behind the launcher's slots (20) and the character.
    static constexpr int ORDER_FLYER = -1;
    static constexpr int ORDER_WALKER = 15;
    static constexpr float FLYER_SCALE = 0.45f;
    static constexpr float WALKER_SCALE = 0.5f;
    /// How high the flyer's path bows above the straight line between its points.
    static constexpr float FLY_ARC = 0.35f;

    /// Scene settings, in world units at camera height 0: the flyer's loop from off screen left, over its rest
    /// point, to off screen right; the walker's line on the sand between its two corners (both off screen).
    BoardVec2 flyFrom{-3.4f, -0.3f};
    BoardVec2 flyRest{-1.2f, -1.0f};
    BoardVec2 flyTo{3.4f, -0.6f};
    float walkY = -4.1f;
    float walkLeft = -3.2f;
    float walkRight = 3.2f;

    /// Hooks the animals to the level (its end stops them) and to the camera rig they move with.
    void Attach(GameplayControllerComponent* level, engine::Transform* cameraRig);

    /// The animals' rules. Whoever may change them from outside (tests, tester tools) wakes the view, so that it
    /// follows them from its next Update; reading them leaves it asleep.
    FlyingBird& flyer() {
        WakeUpdate();
        return flyer_;
    }
    AnimalWalk& walker() {
        WakeUpdate();
        return walker_;
    }
    const FlyingBird& flyer() const { return flyer_; }
    const AnimalWalk& walker() const { return walker_; }
    engine::SkeletonAnimation* FlyerView() const { return flyerView_.get(); }
    engine::SkeletonAnimation* WalkerView() const { return walkerView_.get(); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::SkeletonAnimation* MakeView(const std::string& name, engine::Transform* parent, float scale,
                                               int order);
    /// Puts `animal`'s figure on `view` when `dressedAs` says it wears another, and plays `animation` on it.
    static void Dress(engine::SkeletonAnimation& view, Animals& dressedAs, Animals animal, std::string_view animation);
    void SyncFlyer();
    void SyncWalker();
    BoardVec2 FlyerAt(float progress) const;
    void SleepUntilDue();

    FlyingBird flyer_;
    AnimalWalk walker_;
    engine::Ref<GameplayControllerComponent> level_;
    engine::Ref<engine::SkeletonAnimation> flyerView_;
    engine::Ref<engine::SkeletonAnimation> walkerView_;
    Animals flyerDressedAs_ = Animals::None;
    Animals walkerDressedAs_ = Animals::None;
    SkippedFrames skipped_;
};

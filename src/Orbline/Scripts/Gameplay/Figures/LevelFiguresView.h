#pragma once
// The level's figures on screen: the character beside the launcher, the dragon boss over the board and the freed
// birds, each a skeletal animation that follows its figure's poses. It listens to the level controller
// component's events, gives the board's released birds their flight, and answers the dragon-death hook with the
// dragon's own final hit. While no figure moves and no freed bird is about, it sleeps until a figure's next
// delayed call (or an event) and takes up the frames in between on waking.
#include <memory>
#include <vector>

#include "Orbline/Scripts/Gameplay/Figures/BirdPlacement.h"
#include "Orbline/Scripts/Gameplay/Figures/DragonPlacement.h"
#include "Orbline/Scripts/Gameplay/Figures/LevelFigures.h"
#include "Orbline/Scripts/Gameplay/Scene/SkippedFrames.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BoardView;
class GameplayControllerComponent;

class LevelFiguresView : public engine::Component {
public:
    /// The dragon hovers at the top of the field, where the top panel leaves no room above the board: it is
    /// drawn behind the bubbles (order 0 and up) and in front of the walls, so it never hides one the player
    /// aims at and comes into full view as the board is cleared.
    static constexpr int ORDER_DRAGON = -1;
    static constexpr int ORDER_BIRD = 80;
    static constexpr float DRAGON_SCALE = 0.42f;
    static constexpr float BIRD_SCALE = 0.6f;

    /// Scene settings, in world units; the dragon and its path move with the camera rig.
    DragonPlacement dragonPlacement{{0.9f, 2.85f}, {0.9f, 8.0f}, {0.9f, 2.85f},
                                    {{0.7f, 2.9f}, {0.2f, 2.5f}, {3.4f, 7.5f}}};
    BirdPlacement birdPlacement;
    /// Where the character walks in from, relative to its place.
    BoardVec2 characterWalkFrom{1.4f, 0.0f};

    /// Hooks the figures to the level and its board (before the level's first frame): draws the level's bird
    /// look so that the trapped birds wear it, and takes over the character standing at `characterAnchor`.
    void Attach(GameplayControllerComponent* level, BoardView* board, engine::Transform* characterAnchor,
                engine::Transform* cameraRig);

    /// The figures (whoever takes them may change them: a resting view steps again from the next frame).
    LevelFigures& figures() {
        EndRest();
        return figures_;
    }
    /// To read them (a read does not end a rest).
    const LevelFigures& figures() const { return figures_; }
    bool bound() const { return bound_; }
    BabyBirdTheme look() const { return look_; }
    /// The view of a freed bird (null when it is gone).
    engine::SkeletonAnimation* BirdView(size_t index) const;
    engine::SkeletonAnimation* DragonView() const { return dragon_.skeleton.get(); }
    engine::SkeletonAnimation* CharacterView() const { return character_.skeleton.get(); }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct FigureView {
        engine::Ref<engine::GameObject> object;
        engine::Ref<engine::SkeletonAnimation> skeleton;
        size_t posesSeen = 0;
        size_t soundsSeen = 0;
    };

    void BindIfReady();
    void ReleaseBird(engine::Vec2 position);
    void SyncCharacter();
    void SyncDragon();
    void SyncBirds();
    /// The figures' step of an awake frame, and what shows them.
    void StepAwake(float dt);
    void RestUntilDue();
    /// Before anything changes the figures: a resting view first steps the frames it rested through, as it
    /// would have stepped them before the change, and is called again from its next frame.
    void EndRest();
    BoardVec2 RigOffset() const;
    static void Apply(FigureView& view, const std::vector<FigurePose>& poses);

    LevelFigures figures_;
    engine::Ref<GameplayControllerComponent> level_;
    engine::Ref<engine::Transform> characterAnchor_;
    engine::Ref<engine::Transform> cameraRig_;
    engine::Vec3 characterBase_{};
    BabyBirdTheme look_ = BabyBirdTheme::None;
    FigureView character_;
    FigureView dragon_;
    /// The dragon pick the dragon's body was made for (-1 before any).
    int dragonShown_ = -1;
    std::vector<FigureView> birds_;
    bool bound_ = false;
    SkippedFrames skipped_;
};

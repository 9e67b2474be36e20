#pragma once
// What the player sees of one bubble of the level's board pool: its visible part (a copy of the look template the
// bubble's code asks for, named after it: "TheBubble", "TheChangingBubble", "TheRingSquirrel", "TheBlankBubble",
// "theRewardBubble"), the extra drawn on it (a trapped bird idling in its in-bubble pose, a plus or minus sign, a bonus reward), the frost
// cover, the fire and snake effects, and its animations: the touch wobble, the burst, the fall on a 2D body.
// The rules (BubbleBoard, GameplayController) decide everything; BoardView tells this view what happened.
//
// Object layout:  Bubble#<id> (this, slot scale)  /  Visual (bubble size)  /  <ShowingPart> (renderer, animator)
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/Bubble.h"
#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class BubbleView : public engine::Component {
public:
    /// Names of the look templates, which name the visible part (the changing look is told by its name).
    static constexpr const char* TheBubble = "TheBubble";
    static constexpr const char* TheChangingBubble = "TheChangingBubble";
    static constexpr const char* TheRingSquirrel = "TheRingSquirrel";
    static constexpr const char* TheBlankBubble = "TheBlankBubble";
    static constexpr const char* theRewardBubble = "theRewardBubble";
    /// World diameter of a bubble at scale 1 (a little over the grid pitch, so neighbours touch).
    static constexpr float DIAMETER = 0.46f;
    /// Kick of a falling bubble's body: gravity pulls harder than the world's so loose bubbles leave quickly.
    static constexpr float FALL_GRAVITY_SCALE = 2.2f;
    static constexpr float BODY_MASS = 1.0f;
    static constexpr float COLLIDER_RADIUS = 0.2f;

    /// The bubble's id in its board's pool.
    int id = -1;
    /// The look of the trapped birds (a baby-bird look name, "BirdyPurple").
    std::string birdLook = "BirdyPurple";
    /// Animator states played, in order (what the player saw happen).
    std::vector<std::string> statesPlayed;

    /// Builds or rebuilds the visible part when the bubble's look differs from the one shown.
    void SyncLook(const Bubble& b);
    /// Places the bubble where the rules have it (unless it is falling on its body).
    void SyncPose(const Bubble& b, engine::Vec2 boardPosition);
    /// The scale a queue slot asks for, reached in `seconds`.
    void SetSlotScale(float scale, float seconds);
    /// Sorting order base (board 0, queue and flight above).
    void SetSortingBase(int order);

    void AnimateTouch(const Bubble& b);
    /// The burst: "BombBroken" for a bomb, else "Broken"; the extras vanish.
    void Break(bool bomb);
    /// Leaves the board on a dynamic body, pushed once (not at all when `flat`).
    void StartFall(bool flat);
    /// A falling bubble breaks (and its frost cover hides).
    void FallBreak(bool bomb);
    /// The victory launch of a left-over shot: a strong upward push.
    void LaunchUp();
    /// The object goes (at the end of the frame).
    void Remove();
    /// The frost cover cracks ("Die").
    void Unfreeze();
    /// The frost goes without its crack.
    void ClearFrost();
    /// A fireball burns it: the visible part goes, flames stay until `destroyDelay` has passed.
    void Burn(float destroyDelay);
    /// A snake will eat it: the snake appears after `appearDelay`, bites `biteDelay` later.
    void SnakeBite(float appearDelay, float biteDelay);
    /// A freed bird leaves: the bird picture goes (a fall hides the ring instead).
    void ReleaseBird(bool byFall);
    /// A flying fireball turns along its flight.
    void FaceVelocity(engine::Vec2 velocity);

    bool falling() const { return falling_; }
    bool broken() const { return broken_; }
    engine::GameObject* showingPart() const { return showingPart_.get(); }
    engine::Animator* animator() const;
    std::string currentState() const;

protected:
    void Awake() override;

private:
    void Play(const std::string& state);
    void ClearVisual();
    /// The trapped bird: the look's figure in its in-bubble pose ("IdleInBubble-" + look).
    void AddTrappedBird(engine::Transform* parent);
    engine::SpriteRenderer* AddSprite(engine::Transform* parent, const std::string& name, const std::string& sprite,
                                      int orderOffset, float scale);
    engine::Steps BurnSteps(float destroyDelay);
    engine::Steps SnakeSteps(float appearDelay, float biteDelay);

    engine::Ref<engine::GameObject> visual_;
    engine::Ref<engine::GameObject> showingPart_;
    engine::Ref<engine::GameObject> frosty_;
    engine::Ref<engine::GameObject> effect_;
    BubbleLook shownLook_ = BubbleLook::None;
    int shownIndex_ = -1;
    int shownSpecial_ = -1;
    int shownId_ = -1;
    bool shownFrost_ = false;
    int sortingBase_ = 0;
    bool falling_ = false;
    bool broken_ = false;
    bool burning_ = false;
    float slotScale_ = 1.0f;
    int scaleTween_ = 0;
};

/*
 * Draws one bubble from the state the rules hand over and acts out what happens to it. SyncLook
 * compares the bubble with the shown* fields and rebuilds what changed; SyncPose and SetSlotScale
 * place and size the root object, while flight rotation and shaking go to the Visual child. Three
 * flags are set once and stay set: broken_ stops SyncLook, falling_ stops SyncPose because the
 * physics body then owns the position, and burning_ keeps a second fire from starting. Fire and
 * snake run as coroutines that share effect_ and check after their waits that their sprite still
 * exists, since Break may destroy it.
 */
#include "Orbline/Scripts/Gameplay/Scene/BubbleView.h"

#include <cmath>

#include "Orbline/Scripts/Gameplay/Figures/BubbleThemeItem.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleSpecialIds.h"
#include "Orbline/Scripts/Gameplay/Scene/BubbleAnimations.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Scripts/Art/FigureNames.h"
#include "Scripts/Art/SpriteNames.h"
#include "Scripts/Special/BubbleHolder.h"
#include "engine/components/CircleCollider2D.h"
#include "engine/components/Rigidbody2D.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

namespace {

// The pictures are drawn 128 design pixels wide at 100 per unit.
constexpr float SPRITE_WORLD_SIZE = 1.28f;
// 0.46 / 1.28 is about 0.36, the scale that brings a full-size picture down to one bubble
// diameter.
constexpr float VISUAL_SCALE = BubbleView::DIAMETER / SPRITE_WORLD_SIZE;
// Sorting offsets of the parts above the bubble's base order.
constexpr int ORDER_EXTRA = 1;
constexpr int ORDER_FROST = 2;
// The snake is drawn two above this, at 5, so it covers frost and flames alike.
constexpr int ORDER_EFFECT = 3;
// The trapped bird's figure inside its bubble (its in-bubble pose shrinks it further to fit).
constexpr float TRAPPED_BIRD_SCALE = 1.35f;
// The kicks of the fall and of the victory launch (force units over one physics step, on a body of mass 1).
constexpr float LAUNCH_FORCE_X_MIN = 10.0f;
constexpr float LAUNCH_FORCE_X_MAX = 140.0f;
constexpr float LAUNCH_FORCE_Y_MIN = 300.0f;
constexpr float LAUNCH_FORCE_Y_MAX = 500.0f;
constexpr float FALL_FORCE_X = 50.0f;
constexpr float FALL_FORCE_Y_MIN = 100.0f;
constexpr float FALL_FORCE_Y_MAX = 250.0f;
constexpr float FIRE_FRAME_TIME = 0.09f;

// Plain has no case of its own and takes the default name. The result becomes the name of the
// visible part's object.
const char* TemplateName(BubbleLook look) {
    switch (look) {
    case BubbleLook::Changing: return BubbleView::TheChangingBubble;
    case BubbleLook::RingSquirrel: return BubbleView::TheRingSquirrel;
    case BubbleLook::Blank: return BubbleView::TheBlankBubble;
    case BubbleLook::Reward: return BubbleView::theRewardBubble;
    default: return BubbleView::TheBubble;
    }
}

std::string LookSprite(const Bubble& b) {
    // A negative spriteIndex wraps to a huge size_t here, so it fails the upper bound checks below
    // and gives an empty name instead of reading before the table.
    const auto index = static_cast<size_t>(b.spriteIndex);
    // The holder's lists take precedence; the built-in tables further down serve when no holder
    // exists. A change to a look or booster picture has to be made in both switches to show in
    // both cases.
    if (BubbleHolder::HasInstance()) {
        // The scene's registry of bubble pictures.
        const BubbleHolder* h = BubbleHolder::Instance();
        switch (b.look) {
        case BubbleLook::Plain:
            if (b.ID == BubbleIds::ROWBOMB) return "Bubbles/RowBomb";
            if (b.ID == BubbleIds::PARACHUTEBOMB) return "Bubbles/ParachuteBomb";
            if (b.ID == BubbleIds::FIREBALL) return "Bubbles/Fireball";
            return BubbleHolder::At(h->BubbleSprites, b.spriteIndex);
        case BubbleLook::Changing: return BubbleHolder::At(h->ChangingBubbleSprites, b.spriteIndex);
        case BubbleLook::RingSquirrel: return BubbleHolder::At(h->BubbleRingSprites, b.spriteIndex);
        case BubbleLook::Blank:
        case BubbleLook::Reward: return BubbleHolder::At(h->BlankBubbleSprites, b.spriteIndex);
        default: return "";
        }
    }
    switch (b.look) {
    case BubbleLook::Plain:
        // The booster kinds that share a table entry each have a picture of their own.
        if (b.ID == BubbleIds::ROWBOMB) return "Bubbles/RowBomb";
        if (b.ID == BubbleIds::PARACHUTEBOMB) return "Bubbles/ParachuteBomb";
        if (b.ID == BubbleIds::FIREBALL) return "Bubbles/Fireball";
        return index < SpriteNames::BUBBLE_SPRITES.size() ? std::string(SpriteNames::BUBBLE_SPRITES[index]) : "";
    case BubbleLook::Changing:
        return index < 10 ? std::string(SpriteNames::CHANGING_BUBBLE_SPRITES[index]) : "";
    case BubbleLook::RingSquirrel:
        return index < 10 ? std::string(SpriteNames::BUBBLE_RING_SPRITES[index]) : "";
    case BubbleLook::Blank:
    case BubbleLook::Reward:
        return index < 10 ? std::string(SpriteNames::BLANK_BUBBLE_SPRITES[index]) : "";
    default:
        return "";
    }
}

// Coins and time have their own icons; any other special value shows the bomb.
std::string RewardIcon(int special) {
    switch (special) {
    case BubbleSpecialIds::BONUS_COIN: return "Icons/Coin";
    case BubbleSpecialIds::BONUS_TIME: return "Icons/BonusTimer";
    default: return "Boosters/Icons/Bomb";
    }
}

}  // namespace

// Creates the Visual child that SyncLook hangs the part and the frost on. Keeping the picture
// scale here leaves the root's scale free for SetSlotScale, so a queue tween never has to know the
// picture size.
void BubbleView::Awake() {
    engine::GameObject* v = engine::GameObject::Create("Visual", transform());
    v->transform()->SetLocalScale({VISUAL_SCALE, VISUAL_SCALE, 1.0f});
    visual_ = v;
}

// Looked up on the current part at each call, because SyncLook replaces the part together with its
// animator. Null before the first SyncLook.
engine::Animator* BubbleView::animator() const {
    return showingPart_ ? showingPart_->GetComponent<engine::Animator>() : nullptr;
}

std::string BubbleView::currentState() const {
    engine::Animator* a = animator();
    return a != nullptr ? a->GetCurrentStateName() : std::string();
}

engine::SpriteRenderer* BubbleView::AddSprite(engine::Transform* parent, const std::string& name,
                                              const std::string& sprite, int orderOffset, float scale) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    // The order is relative to the base at creation time; SetSortingBase later moves existing
    // renderers by the difference, which keeps the offsets between the parts.
    r->SetSortingOrder(sortingBase_ + orderOffset);
    return r;
}

void BubbleView::AddTrappedBird(engine::Transform* parent) {
    // An empty birdLook falls back to the default look, so the rig, pose and icon names built from
    // it are complete.
    const std::string look = birdLook.empty() ? std::string(FigureNames::DEFAULT_IN_BUBBLE_LOOK) : birdLook;
    engine::GameObject* go = engine::GameObject::Create("Bird", parent);
    go->transform()->SetLocalScale({TRAPPED_BIRD_SCALE, TRAPPED_BIRD_SCALE, 1.0f});
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSortingOrder(sortingBase_ + ORDER_EXTRA);
    const std::string pose = std::string(FigureNames::IN_BUBBLE_PREFIX) + look;
    // Both the rig and the looping pose must load. If either fails, the half-built figure is
    // removed at once, so it does not stand beside the still picture that replaces it under the
    // same name.
    if (skeleton->SetRig("BabyBirds/" + look) && skeleton->SetAnimation(0, pose, true)) return;
    // Without its figure the bird still shows, as the look's still picture.
    engine::Object::DestroyImmediate(go);
    AddSprite(parent, "Bird", "Icons/BabyBirds/" + look, ORDER_EXTRA, 0.72f);
}

void BubbleView::ClearVisual() {
    if (showingPart_) engine::Object::Destroy(showingPart_.get());
    if (frosty_) engine::Object::Destroy(frosty_.get());
    showingPart_.reset();
    frosty_.reset();
}

void BubbleView::SyncLook(const Bubble& b) {
    // A broken bubble keeps its part, since a rebuild would cut off the burst that is playing on
    // it.
    if (broken_ || b.look == BubbleLook::None) return;
    // Equal fields alone are not enough to skip the work: showingPart_ must still exist, otherwise
    // the part is built again.
    if (b.look == shownLook_ && b.spriteIndex == shownIndex_ && b.special == shownSpecial_ && b.ID == shownId_ &&
        b.hasFrostCover == shownFrost_ && showingPart_) {
        return;
    }
    // Frost is left out of this comparison on purpose of the result: a bubble that only freezes or
    // thaws keeps its part and whatever animation it is in.
    const bool sameLook = showingPart_ && b.look == shownLook_ && b.spriteIndex == shownIndex_ &&
                          b.special == shownSpecial_ && b.ID == shownId_;
    if (!sameLook) {
        if (showingPart_) engine::Object::Destroy(showingPart_.get());
        engine::SpriteRenderer* r = AddSprite(visual_->transform(), TemplateName(b.look), LookSprite(b), 0, 1.0f);
        engine::GameObject* part = r->gameObject();
        auto* anim = part->AddComponent<engine::Animator>();
        // The controller is chosen by look and sprite index, so a change of either needs the new
        // part and animator made here.
        anim->SetController(BubbleAnimations::ForLook(BubbleAnimations::BreakStem(b.look, b.spriteIndex)));
        showingPart_ = part;
        switch (b.look) {
        case BubbleLook::RingSquirrel:
            AddTrappedBird(part->transform());
            // The ring takes the level's bird look where that look has rings of its own.
            part->AddComponent<BubbleThemeItem>();
            break;
        case BubbleLook::Blank:
            // MINUS_ONE_BUBBLE gets the minus sign; a blank bubble with any other special value
            // gets the plus sign.
            AddSprite(part->transform(), "Sign",
                      std::string(b.special == BubbleSpecialIds::MINUS_ONE_BUBBLE ? SpriteNames::MINUS_ONE_SIGN
                                                                                  : SpriteNames::PLUS_ONE_SIGN),
                      ORDER_EXTRA, 0.86f);
            break;
        case BubbleLook::Reward:
            AddSprite(part->transform(), "Reward", RewardIcon(b.special), ORDER_EXTRA, 0.62f);
            break;
        default:
            break;
        }
    }
    // The cover hangs on Visual beside the part, not under it, so replacing the part leaves the
    // frost alone.
    if (b.hasFrostCover && !frosty_) {
        engine::SpriteRenderer* f =
            AddSprite(visual_->transform(), "Frosty", std::string(SpriteNames::FROST_COVER), ORDER_FROST, 1.08f);
        f->gameObject()->AddComponent<engine::Animator>()->SetController(BubbleAnimations::Frost());
        frosty_ = f->gameObject();
    } else if (!b.hasFrostCover && frosty_ && shownFrost_) {
        // Thawed: the cover's "Die" plays out on its own and then goes.
        engine::Object::Destroy(frosty_.get(), BubbleAnimations::BREAK_TIME);
        frosty_.reset();
    }
    // Remember what is now on screen; the next SyncLook measures the bubble against these values.
    shownLook_ = b.look;
    shownIndex_ = b.spriteIndex;
    shownSpecial_ = b.special;
    shownId_ = b.ID;
    shownFrost_ = b.hasFrostCover;
}

void BubbleView::SyncPose(const Bubble& b, engine::Vec2 boardPosition) {
    // Once a body has been added, physics moves the object, and writing the rules' position would
    // pull it back.
    if (falling_) return;
    // On the board the position is relative to the board's origin, otherwise it is used as it is.
    // With the board at (0, 2), a bubble at (0.5, 1) lands at (0.5, 3) on the board and at (0.5,
    // 1) off it.
    const engine::Vec2 p = b.onBoard ? engine::Vec2{boardPosition.x + b.position.x, boardPosition.y + b.position.y}
                                     : engine::Vec2{b.position.x, b.position.y};
    transform()->SetPosition(p);
}

// Compares against the last requested scale, not the one reached so far, so repeating a request
// during the tween neither restarts it nor changes its duration. The earlier tween is cancelled
// first, since two tweens would both write the scale.
void BubbleView::SetSlotScale(float scale, float seconds) {
    if (scale == slotScale_) return;
    slotScale_ = scale;
    if (scaleTween_ != 0) engine::Tween::Cancel(scaleTween_);
    scaleTween_ = engine::Tween::Scale(gameObject(), {scale, scale, 1.0f}, seconds).Ease(engine::Ease::QuadOut);
}

void BubbleView::SetSortingBase(int order) {
    if (order == sortingBase_) return;
    // Every renderer moves by the same amount. Going from base 0 to 20 takes the frost from 2 to
    // 22 and the part from 0 to 20, so their stacking stays as it was.
    const int shift = order - sortingBase_;
    sortingBase_ = order;
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        r->SetSortingOrder(r->sortingOrder() + shift);
}

void BubbleView::Play(const std::string& state) {
    // The state is recorded even when there is no animator to play it, so the list follows the
    // requests made.
    statesPlayed.push_back(state);
    if (engine::Animator* a = animator()) {
        a->SetEnabled(true);
        a->Play(state);
    }
}

void BubbleView::AnimateTouch(const Bubble& b) {
    // A wobble entered after Break would replace the burst on the same animator.
    if (!showingPart_ || broken_) return;
    // The state is entered directly: a "Touch" trigger left set would play the wobble a second time.
    Play(BubbleAnimations::TouchState(b.look, b.ID));
}

// Runs once per bubble. The flag is set before anything else, so later SyncLook and AnimateTouch
// calls leave the burst alone.
void BubbleView::Break(bool bomb) {
    if (broken_) return;
    broken_ = true;
    if (showingPart_) {
        // The extras go with the break; the burst plays on the visible part itself.
        for (engine::Transform* child : showingPart_->transform()->children()) engine::Object::Destroy(child->gameObject());
    }
    // A fire or snake coroutine still waiting finds its sprite gone when it resumes and ends
    // there.
    if (effect_) engine::Object::Destroy(effect_.get());
    if (frosty_) engine::Object::Destroy(frosty_.get());
    Play(bomb ? BubbleAnimations::BOMB_BROKEN : BubbleAnimations::BROKEN);
}

// Shares falling_ with LaunchUp, so whichever comes first decides the motion and the other does
// nothing; a second body is never added by these two.
void BubbleView::StartFall(bool flat) {
    if (falling_) return;
    falling_ = true;
    // Detached from its parent, so moving the board no longer carries the bubble along.
    transform()->SetParent(nullptr, true);
    // Raised by 20, above the bubbles that stay at the old base.
    SetSortingBase(sortingBase_ + 20);
    auto* body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetMass(BODY_MASS);
    body->SetGravityScale(FALL_GRAVITY_SCALE);
    auto* collider = gameObject()->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(COLLIDER_RADIUS);
    collider->SetBounciness(0.3f);
    // Without the push a flat fall starts from rest and gravity alone moves it. Otherwise the
    // sideways force is anywhere from -50 to 50 and the upward one from 100 to 250, so the bubble
    // hops before it drops.
    if (!flat) {
        body->AddForce({VisualRandom::Range(-FALL_FORCE_X, FALL_FORCE_X),
                        VisualRandom::Range(FALL_FORCE_Y_MIN, FALL_FORCE_Y_MAX)});
    }
}

// Stops the body first so that the burst plays where the bubble broke. falling_ stays set, so
// SyncPose will not move it afterwards. With no body present this is a plain Break.
void BubbleView::FallBreak(bool bomb) {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
    Break(bomb);
}

void BubbleView::LaunchUp() {
    if (falling_) return;
    falling_ = true;
    transform()->SetParent(nullptr, true);
    SetSortingBase(sortingBase_ + 20);
    auto* body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetMass(BODY_MASS);
    // 2.2 * 0.5 gives 1.1, half the pull of a normal fall, so the launched bubble climbs higher
    // and stays up longer.
    body->SetGravityScale(FALL_GRAVITY_SCALE * 0.5f);
    // The size and the side are drawn separately: 10 to 140, then an even chance of left or right.
    // The sideways force is therefore at least 10, and no bubble goes straight up.
    body->AddForce({VisualRandom::Range(LAUNCH_FORCE_X_MIN, LAUNCH_FORCE_X_MAX) * (VisualRandom::Value() < 0.5f ? -1.0f : 1.0f),
                    VisualRandom::Range(LAUNCH_FORCE_Y_MIN, LAUNCH_FORCE_Y_MAX)});
}

void BubbleView::Remove() { engine::Object::Destroy(gameObject()); }

// Plays the crack and lets the cover go after BREAK_TIME. Clearing shownFrost_ matches a bubble
// that has thawed; if the bubble still has hasFrostCover at the next SyncLook, a new cover is
// built.
void BubbleView::Unfreeze() {
    if (!frosty_) return;
    if (auto* a = frosty_->GetComponent<engine::Animator>()) a->SetTrigger(BubbleAnimations::FROST_DIE);
    statesPlayed.push_back(std::string("Frost:") + BubbleAnimations::FROST_DIE);
    engine::Object::Destroy(frosty_.get(), BubbleAnimations::BREAK_TIME);
    frosty_.reset();
    shownFrost_ = false;
}

void BubbleView::ClearFrost() {
    if (frosty_) engine::Object::Destroy(frosty_.get());
    frosty_.reset();
    // Kept in step with the missing cover, so the next SyncLook does not take it for one that has
    // yet to thaw.
    shownFrost_ = false;
}

void BubbleView::ReleaseBird(bool byFall) {
    if (!showingPart_) return;
    if (byFall) {
        // In a fall only the part's own renderer is switched off; the bird is a child with its own
        // renderer, so it stays visible and drops with the body.
        if (auto* r = showingPart_->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
        return;
    }
    // Destroy takes effect later, at the end of the frame, so the child list does not change under
    // this loop.
    for (engine::Transform* child : showingPart_->transform()->children()) engine::Object::Destroy(child->gameObject());
}

void BubbleView::FaceVelocity(engine::Vec2 velocity) {
    // Near zero speed (below about 0.0001) there is no usable direction, so the last rotation is
    // kept.
    if (!showingPart_ || velocity.sqrMagnitude() < 1e-8f) return;
    // The fireball's flame trails behind it: its up points against the flight.
    const float angle = std::atan2(-velocity.y, -velocity.x) * 57.29578f - 90.0f;
    // The angle is that of the reversed velocity, less 90 degrees because the picture points up at
    // rotation 0. Flying straight up gives -90 - 90 = -180, so the picture's up points down.
    // Turning Visual leaves the root unrotated.
    visual_->transform()->SetLocalRotation(angle);
}

// The part and frost are deactivated, not destroyed, and a second call would start a second set of
// flames, which burning_ prevents.
void BubbleView::Burn(float destroyDelay) {
    if (burning_) return;
    burning_ = true;
    if (showingPart_) showingPart_->SetActive(false);
    if (frosty_) frosty_->SetActive(false);
    StartSteps(BurnSteps(destroyDelay));
}

engine::Steps BubbleView::BurnSteps(float destroyDelay) {
    // Parented to the root, not to Visual, so the effect needs VISUAL_SCALE itself and ignores
    // Visual's rotation and scale.
    engine::SpriteRenderer* flame = AddSprite(transform(), "FireEffect", "Effects/Fire-1", ORDER_EFFECT, VISUAL_SCALE);
    flame->transform()->SetLocalPosition(engine::Vec3{0.0f, 0.12f, 0.0f});
    effect_ = flame->gameObject();
    engine::Ref<engine::SpriteRenderer> fire = flame;
    float t = 0.0f;
    int frame = 0;
    static const char* FRAMES[] = {"Effects/Fire-1", "Effects/Fire-2", "Effects/Fire-3"};
    // Time advances in whole frames of 0.09 s, so the puff comes at the first step at or past the
    // delay: 0.3 s takes four waits, about 0.36 s. A delay of zero goes straight to the puff.
    while (t < destroyDelay) {
        co_await engine::Seconds{FIRE_FRAME_TIME};
        t += FIRE_FRAME_TIME;
        if (!fire) co_return;
        frame = (frame + 1) % 3;
        fire->SetSprite(FRAMES[frame]);
    }
    if (!fire) co_return;
    // "Destroy": the flames go out in a puff.
    fire->SetSprite("Effects/FireOut");
    statesPlayed.push_back("Fire:Destroy");
    engine::Tween::Alpha(fire.get(), 0.0f, 0.4f);
}

void BubbleView::SnakeBite(float appearDelay, float biteDelay) { StartSteps(SnakeSteps(appearDelay, biteDelay)); }

// Waits, shows the snake, then counts biteDelay from its appearance, not from the call. The count
// runs in steps of 0.12 s, so a delay of 0.5 s bites after five steps, about 0.6 s.
engine::Steps BubbleView::SnakeSteps(float appearDelay, float biteDelay) {
    if (appearDelay > 0.0f) co_await engine::Seconds{appearDelay};
    engine::SpriteRenderer* snake = AddSprite(transform(), "SnakeEffect", "Effects/Snake-1", ORDER_EFFECT + 2,
                                              VISUAL_SCALE * 0.7f);
    effect_ = snake->gameObject();
    engine::Ref<engine::SpriteRenderer> s = snake;
    float t = 0.0f;
    int frame = 0;
    while (t < biteDelay) {
        co_await engine::Seconds{0.12};
        t += 0.12f;
        if (!s) co_return;
        // Flips between 0 and 1 to alternate the two pictures.
        frame ^= 1;
        s->SetSprite(frame ? "Effects/Snake-2" : "Effects/Snake-1");
    }
    if (!s) co_return;
    s->SetSprite("Effects/SnakeBite");
    statesPlayed.push_back("Snake:Destroy");
    if (visual_) {
        // Only the width changes; height and depth keep their current values.
        const engine::Vec3 sc = visual_->transform()->localScale();
        engine::Tween::Scale(visual_.get(), {sc.x * Bubble::SNAKE_SCALE_FACTOR, sc.y, sc.z}, 0.1f);
        // A short shake as it is eaten.
        const engine::Vec3 home = visual_->transform()->localPosition();
        // Counts frames, not seconds: 0.25 at 1/60 per pass is about 15 frames whatever the frame
        // rate. visual_ is tested on each pass because the object may go during the wait.
        for (float left = 0.25f; left > 0.0f && visual_; left -= 1.0f / 60.0f) {
            // Each offset starts from home, not from the last position, so the shake cannot drift.
            visual_->transform()->SetLocalPosition(home + VisualRandom::InsideUnitSphere() * 0.025f);
            co_await engine::NextFrame{};
        }
        if (visual_) visual_->transform()->SetLocalPosition(home);
    }
}

/*
 * Keeps one view per bubble id in step with the rules' board and turns its events into bursts,
 * falls, sparks and sounds. The Apply methods start what an event shows; Sync then brings looks,
 * poses and parents up to date and lets go of destroyed bubbles. They share walkAgain_, which
 * makes the next Sync walk the bubbles even if the board's version and position are unchanged. A
 * removed id is marked in gone_, so no later event can bring its view back, and its played states
 * move to history_.
 */
#include "Orbline/Scripts/Gameplay/Scene/BoardView.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Orbline/Scripts/Gameplay/Scene/WorldPoint.h"
#include "Scripts/Special/LittleSquirrelController.h"
#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"

namespace {

// The ten bubble colours as the sparks of a burst show them.
const engine::Color SPARK_COLOURS[10] = {
    engine::Color::FromBytes(0xFF, 0xD2, 0x3C), engine::Color::FromBytes(0xFF, 0x6F, 0xB5),
    engine::Color::FromBytes(0x5C, 0xD6, 0x4A), engine::Color::FromBytes(0x3C, 0xA8, 0xFF),
    engine::Color::FromBytes(0xFF, 0x4D, 0x3F), engine::Color::FromBytes(0xB0, 0x6C, 0xFF),
    engine::Color::FromBytes(0xFF, 0x9A, 0x2E), engine::Color::FromBytes(0x38, 0xE0, 0xD0),
    engine::Color::FromBytes(0xB0, 0x7A, 0x4A), engine::Color::FromBytes(0xF2, 0xF4, 0xFF)};
constexpr float SPARK_LIFE = 0.55f;
constexpr float LINGER_SECONDS = 1.2f;
// A freed bird dropping to the ground: its size, and how long it stays (the drop takes 3 s).
constexpr float BIRD_SCALE = 0.42f;
constexpr float BIRD_REST = 4.2f;
// StatesOf returns a reference, so its empty answer has to be an object that outlives the call.
const std::vector<std::string> kNoStates;

// Queue slot scales of the rules (0.65 launcher, 0.4 queue) as the player sees them: the launcher bubble a
// touch larger than a board bubble, the queue's a little smaller.
float ViewScale(float slotScale) { return 0.55f + 0.75f * slotScale; }

}  // namespace

// The queue root has no parent, so its bubbles do not move along when Sync positions this object.
// It must exist before Ensure or Sync handles a bubble that is off the board.
void BoardView::Awake() { queueRoot_ = engine::GameObject::Create("Queue"); }

BubbleView* BoardView::View(int id) const {
    if (id < 0 || id >= static_cast<int>(views_.size())) return nullptr;
    return views_[static_cast<size_t>(id)].get();
}

// A live view answers first, then the record kept at its removal; an unknown id gives an empty
// list. The reference points into the view or the history, so use it before the next Sync or
// Apply.
const std::vector<std::string>& BoardView::StatesOf(int id) const {
    if (BubbleView* v = View(id)) return v->statesPlayed;
    const auto it = history_.find(id);
    return it != history_.end() ? it->second : kNoStates;
}

int BoardView::ViewCount() const {
    int n = 0;
    for (const auto& v : views_) n += v ? 1 : 0;
    return n;
}

// Copies the played states before the view is removed, then marks the id as gone so that Ensure
// refuses it from now on. An id beyond the views is ignored.
void BoardView::Forget(int id) {
    if (id < 0 || id >= static_cast<int>(views_.size())) return;
    if (BubbleView* v = views_[static_cast<size_t>(id)].get()) {
        history_[id] = v->statesPlayed;
        v->Remove();
    }
    views_[static_cast<size_t>(id)].reset();
    gone_[static_cast<size_t>(id)] = true;
    // Ensure can grow views_ from an event before Sync has resized shown_, so the id may have no
    // reading yet.
    if (id < static_cast<int>(shown_.size())) shown_[static_cast<size_t>(id)] = {};
}

// Returns the id's view, making it on first need. A live view is returned even when its bubble is
// already destroyed, so a burst can still play on it; a new one is refused for a bubble that is
// gone, destroyed or without a look. Callers must expect null.
BubbleView* BoardView::Ensure(const BubbleBoard& board, int id) {
    if (id < 0 || id >= board.BubbleCount()) return nullptr;
    if (id >= static_cast<int>(views_.size())) {
        // Both lists grow together and keep one length, so a single bounds check serves both: id 7
        // with five entries makes them eight long.
        views_.resize(static_cast<size_t>(id) + 1);
        gone_.resize(static_cast<size_t>(id) + 1, false);
    }
    if (BubbleView* v = views_[static_cast<size_t>(id)].get()) return v;
    const Bubble& b = board.bubble(id);
    if (gone_[static_cast<size_t>(id)] || b.destroyed || b.look == BubbleLook::None) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("Bubble#" + std::to_string(id),
                                                        b.onBoard ? transform() : queueRoot_->transform());
    auto* view = go->AddComponent<BubbleView>();
    view->id = id;
    view->birdLook = birdLook;
    if (!b.onBoard) {
        view->SetSortingBase(ORDER_QUEUE);
        // The queue's slot scale of 0.4 becomes 0.55 + 0.75 * 0.4 = 0.85.
        go->transform()->SetLocalScale({ViewScale(0.4f), ViewScale(0.4f), 1.0f});
    }
    views_[static_cast<size_t>(id)] = view;
    if (id < static_cast<int>(shown_.size())) shown_[static_cast<size_t>(id)] = {};
    view->SyncLook(b);
    view->SyncPose(b, ToVec2(board.position));
    return view;
}

// Everything Sync compares to decide that a view is up to date. The view's address is included, so
// a newly made view does not match the reading of an earlier one. If SyncLook or SyncPose comes to
// depend on another field, it belongs here too, or a change in that field alone is passed over.
BoardView::Shown BoardView::Reading(const BubbleView* view, const Bubble& b, BoardVec2 boardPosition) {
    return {view, b.hidden, b.onBoard, b.hasFrostCover, b.look, b.spriteIndex, b.special, b.ID, b.position,
            boardPosition};
}

// The same tests as the early return in Sync, plus the board's identity, so a caller can tell
// beforehand that a Sync would change nothing.
bool BoardView::Settled(const BubbleBoard& board) const {
    return board_ == &board && !walkAgain_ && board.bubblesVersion() == syncedVersion_ &&
           board.position == syncedPosition_;
}

void BoardView::Sync(const BubbleBoard& board) {
    // Forget has to run before the lists are cleared, as it removes the objects through them. The
    // history it writes is dropped as well, because the new board's ids start over and would
    // otherwise find the old bubbles' states.
    if (board_ != &board) {
        // A new board: the old pool's bubbles are gone with it.
        for (int id = 0; id < static_cast<int>(views_.size()); ++id) Forget(id);
        views_.clear();
        gone_.clear();
        history_.clear();
        shown_.clear();
        board_ = &board;
        // The new board's version and position may happen to equal the last synced ones, so the
        // walk is forced.
        walkAgain_ = true;
    }
    transform()->SetPosition(engine::Vec2{board.position.x, board.position.y});
    // An idle board reads as it did: no bubble touched, no event played, nothing left playing out.
    if (!walkAgain_ && board.bubblesVersion() == syncedVersion_ && board.position == syncedPosition_) return;
    syncedVersion_ = board.bubblesVersion();
    syncedPosition_ = board.position;
    // Cleared before the walk, since the loop sets it again for views that need another look on
    // the next frame.
    walkAgain_ = false;
    shown_.resize(static_cast<size_t>(board.BubbleCount()));
    for (int id = 0; id < board.BubbleCount(); ++id) {
        const Bubble& b = board.bubble(id);
        BubbleView* v = View(id);
        // Most bubbles sit still from one frame to the next; a burning one in flight turns as it goes.
        Shown& shown = shown_[static_cast<size_t>(id)];
        // A burning bubble in flight is excluded because its facing follows the velocity, which is
        // not part of the reading. Destroyed bubbles and broken views must go on to the clean-up
        // below.
        if (v != nullptr && !b.destroyed && !(b.isMarkedOnFire && b.isMoving) && !v->broken() &&
            shown == Reading(v, b, board.position)) {
            continue;
        }
        // A burst or a fall still playing, or a burning shot turning, asks for a look on the next frame too.
        if (v != nullptr && (v->broken() || v->falling() || (b.isMarkedOnFire && b.isMoving))) walkAgain_ = true;
        if (b.destroyed) {
            if (v != nullptr) {
                // A burst or a fall may still be playing out: let it finish before the object goes.
                if (v->broken() || v->falling()) {
                    // The slot is emptied at once, so later events find no view for this id, while
                    // the object lives on for LINGER_SECONDS to finish its animation. Copying the
                    // states here keeps StatesOf working after that.
                    history_[id] = v->statesPlayed;
                    engine::Object::Destroy(v->gameObject(), LINGER_SECONDS);
                    views_[static_cast<size_t>(id)].reset();
                    gone_[static_cast<size_t>(id)] = true;
                } else {
                    Forget(id);
                }
            }
            continue;
        }
        // Ensure may resize views_ and gone_ but not shown_, so the reference `shown` stays valid.
        if (v == nullptr) v = Ensure(board, id);
        if (v == nullptr) continue;
        v->gameObject()->SetActive(!b.hidden);
        v->SyncLook(b);
        // A falling view still takes its look, but its parent and pose are left alone so that they
        // do not override the fall. Its reading is not stored either.
        if (v->falling()) continue;
        engine::Transform* wanted = b.onBoard ? transform() : queueRoot_->transform();
        // A bubble that moves from the queue to the board also takes the board's sorting order and
        // grows or shrinks to full size. The opposite move changes only the parent.
        if (v->transform()->parent() != wanted) {
            v->transform()->SetParent(wanted, true);
            if (b.onBoard) {
                v->SetSortingBase(ORDER_BOARD);
                v->SetSlotScale(1.0f, 0.08f);
            }
        }
        v->SyncPose(b, ToVec2(board.position));
        if (b.isMarkedOnFire && b.isMoving) v->FaceVelocity({b.velocity.x, b.velocity.y});
        // Stored last, so a reading stands for a look and pose the view has really been given.
        shown = Reading(v, b, board.position);
    }
}

// Without a BaseManager the sound is dropped. Sounds other than the bomb and magic ones fall back
// to sfxTouched.
void BoardView::PlaySound(BoardSound sound, float volume) {
    BaseManager* sfx = BaseManager::HasInstance() ? BaseManager::Instance() : nullptr;
    if (sfx == nullptr) return;
    switch (sound) {
    case BoardSound::sfxBomb: sfx->CreatePlayAudioObject(sfx->sfxBomb, volume); break;
    case BoardSound::sfxMagic: sfx->CreatePlayAudioObject(sfx->sfxMagic, volume); break;
    default: sfx->CreatePlayAudioObject(sfx->sfxTouched, volume); break;
    }
}

// Throws a single burst of `count` stars and cleans up after itself. Colours 1 to 10 map to table
// entries 0 to 9; any other value, such as the 0 passed for special bubbles, gives a pale yellow.
void BoardView::Sparks(engine::Vec2 position, int colour, int count) {
    engine::GameObject* go = engine::GameObject::Create("Sparks");
    go->transform()->SetPosition(position);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleEmitterSettings s;
    s.duration = 0.1f;
    s.looping = false;
    s.lifetimeMin = SPARK_LIFE * 0.7f;
    s.lifetimeMax = SPARK_LIFE;
    s.speedMin = 1.2f;
    s.speedMax = 2.6f;
    s.sizeMin = 0.08f;
    s.sizeMax = 0.16f;
    s.spinMin = -180.0f;
    s.spinMax = 180.0f;
    // No steady emission: the sparks come from the burst added below.
    s.rate = 0.0f;
    s.gravity = {0.0f, -4.0f};
    s.drag = 1.5f;
    s.radius = 0.1f;
    s.bursts.push_back({0.0f, count, 1, 0.1f});
    s.startColor = colour >= 1 && colour <= 10 ? SPARK_COLOURS[colour - 1] : engine::Color::FromBytes(0xFF, 0xF1, 0xB0);
    // Sparks stay opaque for 70% of their life and then fade: one that lives 0.55 s starts fading
    // at 0.385 s.
    s.colorOverLifetime = engine::ColorGradient({{0.0f, engine::Color::white()}, {0.7f, engine::Color::white()},
                                                 {1.0f, engine::Color{1, 1, 1, 0}}});
    s.sizeOverLifetime = engine::Curve::Linear(0.0f, 1.0f, 1.0f, 0.3f);
    // Its own seed: the level's rules own the engine's random source.
    s.seed = static_cast<uint64_t>(VisualRandom::Range(1, 1 << 30));
    ps->SetSettings(s);
    ps->SetSprite("Effects/Particles/Star");
    ps->SetSortingOrder(50);
    // 0.85 s covers the 0.1 s emission and the longest spark life of 0.55 s.
    engine::Object::Destroy(go, SPARK_LIFE + 0.3f);
}

// Builds a bird from two objects: the holder has the position and the 0.42 scale, the child the
// sprite and the animation. The clips' scale curves around 1 therefore multiply the holder's size
// instead of replacing it.
void BoardView::DropBird(engine::Vec2 position) {
    // Built on the first call and shared by later birds.
    static const engine::AnimatorController birdStates = [] {
        engine::AnimatorController c;
        auto dropping = std::make_shared<engine::AnimationClip>();
        dropping->name = "Dropping";
        dropping->loop = true;
        // Swings from -14 to 14 degrees and back in 0.4 s. Its first and last keys are equal, so
        // the loop has no jump.
        dropping->Track("", engine::AnimProperty::RotationZ,
                        engine::Curve::FromPoints({{0.0f, -14.0f}, {0.2f, 14.0f}, {0.4f, -14.0f}}, engine::CurveMode::Smooth));
        auto landing = std::make_shared<engine::AnimationClip>();
        landing->name = "Landing";
        const engine::Curve squashY = engine::Curve::FromPoints({{0.0f, 0.7f}, {0.12f, 1.1f}, {0.25f, 1.0f}}, engine::CurveMode::Smooth);
        const engine::Curve squashX = engine::Curve::FromPoints({{0.0f, 1.25f}, {0.12f, 0.92f}, {0.25f, 1.0f}}, engine::CurveMode::Smooth);
        landing->Track("", engine::AnimProperty::ScaleX, squashX).Track("", engine::AnimProperty::ScaleY, squashY);
        // Holds the rotation at zero, or the bird could stay tilted at the angle where the swing
        // stopped.
        landing->Track("", engine::AnimProperty::RotationZ, engine::Curve::Constant(0.0f));
        c.AddState({"Dropping", dropping, 1.0f});
        c.AddState({"Landing", landing, 1.0f});
        return c;
    }();
    engine::GameObject* holder = engine::GameObject::Create("FreedBird");
    holder->transform()->SetPosition(position);
    holder->transform()->SetLocalScale({BIRD_SCALE, BIRD_SCALE, 1.0f});
    engine::GameObject* bird = engine::GameObject::Create("Bird", holder->transform());
    auto* r = bird->AddComponent<engine::SpriteRenderer>();
    r->SetSprite("Icons/BabyBirds/" + birdLook);
    r->SetSortingOrder(ORDER_FLIGHT + 10);
    auto* animator = bird->AddComponent<engine::Animator>();
    animator->SetController(birdStates);
    auto* drop = holder->AddComponent<LittleSquirrelController>();
    drop->animator = animator;
    // It rests a moment on the ground, then fades away.
    engine::Tween::Alpha(r, 0.0f, 0.5f).Delay(BIRD_REST);
    // The fade runs from 4.2 s to 4.7 s, so the object goes at 4.8 s, when it can no longer be
    // seen.
    engine::Object::Destroy(holder, BIRD_REST + 0.6f);
    if (BaseManager::HasInstance()) {
        BaseManager* sfx = BaseManager::Instance();
        sfx->CreatePlayAudioObject(sfx->birdFree, 0.8f);
    }
}

// Plays the events in the order given. Cases that may need to show a bubble for the first time use
// Ensure; those that only act on a bubble already on screen use View and do nothing without one.
void BoardView::Apply(const BubbleBoard& board, const std::vector<BoardEvent>& events) {
    // A different board must replace the old views first, or the events' ids would reach bubbles
    // of the previous board. This stays ahead of setting walkAgain_, which Sync clears.
    if (board_ != &board) Sync(board);
    // What an event does to a view (a new one, a burst, a fall, one gone) is for the next Sync to follow up.
    walkAgain_ = true;
    for (const BoardEvent& e : events) {
        switch (e.kind) {
        case BoardEventKind::Sound:
            // For a sound, `value` holds the BoardSound and `amount` the volume.
            PlaySound(static_cast<BoardSound>(e.value), e.amount);
            break;
        case BoardEventKind::Touched:
            if (BubbleView* v = Ensure(board, e.bubble)) v->AnimateTouch(board.bubble(e.bubble));
            break;
        case BoardEventKind::LookChanged:
            if (BubbleView* v = Ensure(board, e.bubble)) {
                v->SyncLook(board.bubble(e.bubble));
                if (e.flag) v->AnimateTouch(board.bubble(e.bubble));
            }
            break;
        case BoardEventKind::PopBreak:
            if (BubbleView* v = Ensure(board, e.bubble)) {
                const Bubble& b = board.bubble(e.bubble);
                v->Break(e.flag);
                const engine::Vec3 p = v->transform()->position();
                // The flag doubles the burst from 7 sparks to 14.
                Sparks({p.x, p.y}, BubbleIds::IsColour(b.ID) ? b.ID : 0, e.flag ? 14 : 7);
            }
            break;
        case BoardEventKind::PopRemoved:
        case BoardEventKind::FallRemoved:
            // The id is marked as gone at once, so a later event in the same list that names it
            // finds no view and makes none.
            Forget(e.bubble);
            break;
        case BoardEventKind::FallStarted:
            if (BubbleView* v = Ensure(board, e.bubble)) {
                // Sync leaves the pose of a falling view alone, so the fall has to start from the
                // bubble's current position.
                v->SyncPose(board.bubble(e.bubble), ToVec2(board.position));
                v->StartFall(e.flag);
            }
            break;
        case BoardEventKind::FallBreak:
            if (BubbleView* v = View(e.bubble)) {
                v->FallBreak(e.flag);
                const engine::Vec3 p = v->transform()->position();
                const Bubble& b = board.bubble(e.bubble);
                Sparks({p.x, p.y}, BubbleIds::IsColour(b.ID) ? b.ID : 0, 5);
            }
            break;
        case BoardEventKind::Unfrozen:
            if (BubbleView* v = View(e.bubble)) v->Unfreeze();
            break;
        case BoardEventKind::FrostCleared:
            if (BubbleView* v = View(e.bubble)) v->ClearFrost();
            break;
        case BoardEventKind::FireBurn:
            if (BubbleView* v = Ensure(board, e.bubble)) v->Burn(e.amount2);
            break;
        case BoardEventKind::SnakeBite:
            if (BubbleView* v = Ensure(board, e.bubble)) v->SnakeBite(e.amount, e.amount2);
            break;
        case BoardEventKind::BirdReleased:
            if (BubbleView* v = View(e.bubble)) {
                v->ReleaseBird(e.flag);
                const engine::Vec3 p = v->transform()->position();
                // A set birdReleased callback takes over the freed bird, including its sound;
                // DropBird is the fallback.
                if (birdReleased) {
                    birdReleased({p.x, p.y}, e.flag);
                } else {
                    DropBird({p.x, p.y});
                }
            }
            break;
        case BoardEventKind::ShotLanded:
            if (BubbleView* v = Ensure(board, e.bubble)) v->SetSlotScale(1.0f, 0.08f);
            break;
        default:
            break;
        }
    }
}

// Handles the queue, the shot and the victory bubbles. Unlike the other Apply it does not switch
// boards first, so the views must already belong to `board`.
void BoardView::Apply(const BubbleBoard& board, const GameplayEvent& e) {
    switch (e.kind) {
    case GameplayEventKind::QueueBubbleCreated:
        if (BubbleView* v = Ensure(board, e.bubble)) {
            // Starts tiny and grows to the queue size of 0.85, with `amount` as the time it takes.
            v->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});
            v->SetSlotScale(ViewScale(0.4f), e.amount);
        }
        break;
    case GameplayEventKind::QueueBubbleMoved:
        // `amount2` is the rules' slot scale: 0.65 for the launcher becomes about 1.04.
        if (BubbleView* v = Ensure(board, e.bubble)) v->SetSlotScale(ViewScale(e.amount2), e.amount);
        break;
    case GameplayEventKind::ShotFired:
        // Lifts the shot into the flight order; Sync gives it the board's order once it changes
        // parent.
        if (BubbleView* v = Ensure(board, e.bubble)) v->SetSortingBase(ORDER_FLIGHT);
        break;
    case GameplayEventKind::QueueBubbleHidden:
        Forget(e.bubble);
        break;
    case GameplayEventKind::WinBubbleLaunched:
        if (BubbleView* v = Ensure(board, e.bubble)) {
            // Places the view at the bubble's current position before the launch starts from
            // there.
            v->SyncPose(board.bubble(e.bubble), ToVec2(board.position));
            v->LaunchUp();
        }
        break;
    case GameplayEventKind::WinBubbleBroken:
        if (BubbleView* v = View(e.bubble)) {
            v->FallBreak(false);
            const engine::Vec3 p = v->transform()->position();
            // The spark colour comes from the event's `value`, not from the bubble's ID as in the
            // board events.
            Sparks({p.x, p.y}, e.value, 9);
        }
        break;
    default:
        // Returns before walkAgain_ is set, so events that change no view do not cost an idle
        // board a walk.
        return;
    }
    walkAgain_ = true;
}

/*
 * Builds the story clip in which a dragon carries off the baby birds: the stage, its figures and
 * the animation timeline that moves them. The timeline's tracks find their targets by the names of
 * objects directly under the root, while its events give the cues by name. PlayClip holds
 * references to the figures, and one event is handled here to bring the trapped animals on stage.
 * The tree is put together inactive and switched on as the last step, so that PlayClip has its
 * references before it wakes.
 */
#include "Scenes/StoryClipPrefab.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/StoryClip/PlayClip.h"
#include "Scripts/StoryClip/StoryFigure.h"
#include "engine/anim/AnimationClip.h"
#include "engine/components/Animator.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace {

using engine::AnimationClip;
using engine::AnimProperty;
using engine::Curve;
using engine::CurveMode;
using engine::GameObject;
using engine::Vec2;

// The stage: a 540 x 960 picture at 100 pixels a unit, seen whole.
constexpr float CAMERA_SIZE = 4.8f;
// The scales apply to a figure's own object and not to its holder, so the movements in the
// timeline stay in stage units.
constexpr float FRIEND_SCALE = 0.5f;
constexpr float DRAGON_SCALE = 0.42f;
constexpr float RIDER_SCALE = 0.3f;
constexpr float BABY_SCALE = 0.5f;
constexpr float BIRD_SCALE = 0.6f;
constexpr float ANIMAL_SCALE = 0.75f;

// Where the dragon comes from, where it hovers, where it leaves to.
constexpr Vec2 DRAGON_FROM{6.0f, 3.6f};
// The stage reaches 2.7 units to either side of the centre and 4.8 up and down. The dragon starts
// at x = 6, beyond the right edge, hovers at 1.1 inside it, and leaves to -7, beyond the left
// edge.
constexpr Vec2 DRAGON_AT{1.1f, 2.3f};
constexpr float DRAGON_GONE_X = -7.0f;
// Used both to place the holder and as the start of its tracks. The tracks write whole positions,
// so a difference between the two would show as a jump.
constexpr Vec2 BABIES_AT{0.0f, -0.5f};
// Also the places of the trapped animals, which are matched to the friends by index.
constexpr Vec2 FRIENDS[] = {{-1.65f, -2.75f}, {0.0f, -3.05f}, {1.65f, -2.75f}};

// Sorting orders within the default layer, back to front.
enum Order { ORDER_FRIEND = 10, ORDER_TRAPPED = 12, ORDER_BIRD = 20, ORDER_BABY = 30, ORDER_DRAGON = 40, ORDER_SMOKE = 50 };

// The timeline: one state per beat, each handing on to the next through its last event.
struct Beat {
    // Serves as the state's and the clip's name. BuildTimeline writes some of these names out
    // again as event names, so a renamed beat has to be changed there as well.
    const char* state;
    float length;
};
constexpr Beat INTRO{"Intro", 0.2f};
constexpr Beat HAPPY{"BabyBirdsHappy", 3.0f};
constexpr Beat APPEAR{"DragonAppear", 2.5f};
constexpr Beat REACHED{"DragonReached", 4.0f};
constexpr Beat CAPTURED{"BabyCaptured", 3.8f};
constexpr float SMOKE_AT = 1.8f;  // into DragonReached
// The smoke cue fades the trapped animals in 0.95 s after it; they are put on stage just before, still clear.
constexpr float TRAPPED_SHOWN_AT = SMOKE_AT + 0.9f;
// Sent by the DragonReached clip and caught by the listener in Build, so both ends share this
// constant.
constexpr const char* SHOW_TRAPPED = "ShowTrappedAnimals";

// Makes an empty object to carry a position. The timeline moves holders, which leaves the figures
// beneath them free to play their own animations.
GameObject* Holder(const std::string& name, engine::Transform* parent, Vec2 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(engine::Vec3{at.x, at.y, 0.0f});
    return go;
}

/// A figure: its rig, and a state machine with the states the cues name (`moves` give some of them a clip).
engine::Animator* Figure(const std::string& name, engine::Transform* parent, Vec2 at, const std::string& rig,
                         float scale, int order, bool flip, std::vector<std::shared_ptr<AnimationClip>> moves = {}) {
    GameObject* go = Holder(name, parent, at);
    go->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSortingOrder(order);
    skeleton->SetFlipX(flip);
    // If the rig cannot be set or has no "Idle", the figure simply starts without a looping
    // animation; its states are still built below.
    if (skeleton->SetRig(rig) && skeleton->HasAnimation("Idle")) skeleton->SetAnimation(0, "Idle", true);
    auto* states = go->AddComponent<engine::Animator>();
    engine::AnimatorController controller;
    // All five states exist on every figure, so a cue can name any of them. A state without a
    // matching move gets no clip: a bird given FlyDown has one for "Fly_Down" and none for the
    // other four. Should two moves share a name, the last one counts.
    for (const char* state : {"Idle", "Happy", "Sad", "Entry", "Fly_Down"}) {
        std::shared_ptr<const AnimationClip> clip;
        for (const auto& move : moves) {
            if (move->name == state) clip = move;
        }
        controller.AddState(engine::AnimatorState{state, clip});
    }
    controller.SetDefaultState("Idle");
    states->SetController(controller);
    // Added last, when the skeleton and the state machine are already on the object.
    go->AddComponent<StoryFigure>();
    return states;
}

/// A grown-up bird's arrival: from above its place down onto it.
std::shared_ptr<AnimationClip> FlyDown() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Fly_Down";
    // The empty path means the bird itself. Heights are relative to its seat: with the seat at 0.9
    // the bird starts at 5.4, above the stage's top edge at 4.8, and ends on the seat after 1.4 s.
    // This is why both birds get a seat holder of their own.
    clip->Track("", AnimProperty::PositionY, Curve::FromPoints({{0.0f, 4.5f}, {1.4f, 0.0f}}, CurveMode::EaseInOut));
    return clip;
}

std::shared_ptr<AnimationClip> Clip(const Beat& beat) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = beat.state;
    // Sets the length explicitly, since tracks may end sooner: the hops stop at 2.1 s in a beat of
    // 3.0 s.
    clip->SetLength(beat.length);
    return clip;
}

void Add(engine::AnimatorController& timeline, const std::shared_ptr<AnimationClip>& clip) {
    timeline.AddState(engine::AnimatorState{clip->name, clip});
}

// Fills the timeline with the five beats. Track names such as "BabyBirds", "Dragon" and "Smoke"
// must match the holders that Build puts directly under the root.
void BuildTimeline(engine::AnimatorController& timeline) {
    auto intro = Clip(INTRO);
    intro->Event(0.05f, "AnimStart");
    Add(timeline, intro);

    // The baby birds hop for joy.
    auto happy = Clip(HAPPY);
    // Three hops of 0.7 s, each from -0.5 up to -0.15 and back, then 0.9 s of rest before the
    // dragon is announced.
    happy->Track("BabyBirds", AnimProperty::PositionY,
                 Curve::FromPoints({{0.0f, BABIES_AT.y}, {0.35f, BABIES_AT.y + 0.35f}, {0.7f, BABIES_AT.y},
                                    {1.05f, BABIES_AT.y + 0.35f}, {1.4f, BABIES_AT.y}, {1.75f, BABIES_AT.y + 0.35f},
                                    {2.1f, BABIES_AT.y}},
                                   CurveMode::Smooth));
    happy->Event(HAPPY.length, "DragonAppear");
    Add(timeline, happy);

    auto appear = Clip(APPEAR);
    // Ends exactly at the hovering place, where the next beat's tracks take over without a jump.
    appear->Track("Dragon", AnimProperty::PositionX, Curve::EaseInOut(0.0f, DRAGON_FROM.x, APPEAR.length, DRAGON_AT.x));
    appear->Track("Dragon", AnimProperty::PositionY, Curve::EaseInOut(0.0f, DRAGON_FROM.y, APPEAR.length, DRAGON_AT.y));
    appear->Event(APPEAR.length, "DragonReached");
    Add(timeline, appear);

    // It hovers; the smoke puffs up over the friends and clears.
    auto reached = Clip(REACHED);
    reached->Track("Dragon", AnimProperty::PositionX, Curve::Constant(DRAGON_AT.x));
    // Sways between 2.3 and 2.5 and is back at 2.3 after 4 s, the height at which the next beat
    // holds the dragon.
    reached->Track("Dragon", AnimProperty::PositionY,
                   Curve::FromPoints({{0.0f, DRAGON_AT.y}, {1.0f, DRAGON_AT.y + 0.2f}, {2.0f, DRAGON_AT.y},
                                      {3.0f, DRAGON_AT.y + 0.2f}, {4.0f, DRAGON_AT.y}},
                                     CurveMode::Smooth));
    for (AnimProperty axis : {AnimProperty::ScaleX, AnimProperty::ScaleY}) {
        // Grows from 0.2 to 3.2 between 1.6 s and 2.6 s.
        reached->Track("Smoke", axis, Curve::FromPoints({{SMOKE_AT - 0.2f, 0.2f}, {SMOKE_AT + 0.8f, 3.2f}}));
    }
    // Invisible until 1.6 s, dense from 2.0 s to 2.7 s and gone at 3.5 s. The animals are brought
    // on at 2.7 s, the moment the smoke starts to thin, so these times and TRAPPED_SHOWN_AT have
    // to move together.
    reached->Track("Smoke", AnimProperty::ColorA,
                   Curve::FromPoints({{0.0f, 0.0f}, {SMOKE_AT - 0.2f, 0.0f}, {SMOKE_AT + 0.2f, 0.95f},
                                      {SMOKE_AT + 0.9f, 0.95f}, {SMOKE_AT + 1.7f, 0.0f}}));
    reached->Event(SMOKE_AT, "ActivateSmoke");
    reached->Event(TRAPPED_SHOWN_AT, SHOW_TRAPPED);
    reached->Event(REACHED.length, "BabyCaptured");
    Add(timeline, reached);

    // The dragon snatches the baby birds and carries them off.
    auto captured = Clip(CAPTURED);
    // The dragon waits until 1.6 s, while the babies reach it at 1.2 s. From 1.6 s on both have
    // the same keys and easing in x, so they leave together; change one track and the babies drift
    // away from the dragon.
    captured->Track("Dragon", AnimProperty::PositionX,
                    Curve::FromPoints({{0.0f, DRAGON_AT.x}, {1.6f, DRAGON_AT.x}, {CAPTURED.length, DRAGON_GONE_X}},
                                      CurveMode::EaseInOut));
    captured->Track("Dragon", AnimProperty::PositionY, Curve::Constant(DRAGON_AT.y));
    captured->Track("BabyBirds", AnimProperty::PositionX,
                    Curve::FromPoints({{0.0f, BABIES_AT.x}, {1.2f, DRAGON_AT.x}, {1.6f, DRAGON_AT.x},
                                       {CAPTURED.length, DRAGON_GONE_X}},
                                      CurveMode::EaseInOut));
    // Lifts the babies to 1.4, which is 0.9 below the dragon, where they stay for the flight.
    captured->Track("BabyBirds", AnimProperty::PositionY,
                    Curve::FromPoints({{0.0f, BABIES_AT.y}, {1.2f, DRAGON_AT.y - 0.9f}}, CurveMode::EaseInOut));
    for (AnimProperty axis : {AnimProperty::ScaleX, AnimProperty::ScaleY}) {
        // Shrinks the holder, on top of the birds' own scale: 0.5 x 0.45 leaves them at 0.225.
        captured->Track("BabyBirds", axis, Curve::FromPoints({{0.0f, 1.0f}, {1.2f, 0.45f}}, CurveMode::EaseInOut));
    }
    // The last beat sends no event, as nothing follows it.
    Add(timeline, captured);
    timeline.SetDefaultState(INTRO.state);
}

}  // namespace

void StoryClipPrefab::Register() { engine::Resources::RegisterPrefab(NAME, &Build); }

GameObject* StoryClipPrefab::Build(engine::Transform* parent) {
    // Built inactive: the cues' targets are set before the clip wakes and hides the trapped animals.
    GameObject* root = GameObject::Create(NAME, parent, false);

    GameObject* cameraGo = Holder("Camera", root->transform(), {0.0f, 0.0f});
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    camera->SetBackgroundColor(engine::Color::FromBytes(0x8A, 0xD8, 0xFF));
    auto* background = Holder("Background", root->transform(), {0.0f, 0.0f})->AddComponent<engine::SpriteRenderer>();
    background->SetSprite("upper-meadow");
    // On a layer of its own, while the figures, bubbles and smoke stay on the default layer and
    // are sorted there by Order.
    background->SetSortingLayerName("Background");

    // Safe to add before its fields are filled because the root is still inactive.
    auto* clip = root->AddComponent<PlayClip>();
    GameObject* friends = Holder("Friends", root->transform(), {0.0f, 0.0f});
    clip->mobby = Figure("Mobby", friends->transform(), FRIENDS[0], "Players/Rabbit", FRIEND_SCALE, ORDER_FRIEND, false);
    clip->genie = Figure("Genie", friends->transform(), FRIENDS[1], "Players/Bear", FRIEND_SCALE, ORDER_FRIEND, false);
    clip->monkey = Figure("Monkey", friends->transform(), FRIENDS[2], "Players/Squirrel", FRIEND_SCALE, ORDER_FRIEND,
                          true);

    // The grown-up birds fly down beside the babies.
    GameObject* blueSeat = Holder("BlueBirdSeat", root->transform(), {-1.9f, 0.9f});
    clip->birdBlue = Figure("BirdBlue", blueSeat->transform(), {0.0f, 0.0f}, "Animals/AniBlueBird", BIRD_SCALE,
                            ORDER_BIRD, false, {FlyDown()});
    GameObject* redSeat = Holder("RedBirdSeat", root->transform(), {1.9f, 0.9f});
    clip->birdRed = Figure("BirdRed", redSeat->transform(), {0.0f, 0.0f}, "BabyBirds/BirdyRed", BIRD_SCALE,
                           ORDER_BIRD, true, {FlyDown()});

    GameObject* babies = Holder("BabyBirds", root->transform(), BABIES_AT);
    const std::pair<const char*, Vec2> babyLooks[] = {
        {"BirdyPink", {-0.85f, 0.0f}}, {"BirdyYellow", {0.0f, 0.3f}}, {"BirdyGreen", {0.85f, 0.0f}}};
    // The babies are not handed to PlayClip; they move with their holder, which the timeline
    // drives. The one on the right is flipped.
    for (const auto& [look, at] : babyLooks) {
        Figure(look, babies->transform(), at, std::string("BabyBirds/") + look, BABY_SCALE, ORDER_BABY, at.x > 0.0f);
    }

    // Dragon and rider share this holder, so a single pair of tracks moves both. The rider sits
    // 0.95 higher and one sorting order in front.
    GameObject* flight = Holder("Dragon", root->transform(), DRAGON_FROM);
    clip->drago = Figure("Drago", flight->transform(), {0.0f, 0.0f}, "Dragons/DragonRed", DRAGON_SCALE, ORDER_DRAGON,
                         false);
    clip->morth = Figure("Morth", flight->transform(), {0.15f, 0.95f}, "Dragons/DragonWitch", RIDER_SCALE,
                         ORDER_DRAGON + 1, false);

    // The trapped animals, where the friends stood, each in a bubble; clear until the smoke cue fades them in.
    GameObject* trapped = Holder("TrappedAnimals", root->transform(), {0.0f, 0.0f});
    const char* animals[] = {"AniGreyBird", "AniWhiteBird", "AniBlackBird"};
    for (int i = 0; i < 3; ++i) {
        // The animals sit 0.7 above the friends' places.
        GameObject* seat = Holder(animals[i], trapped->transform(), {FRIENDS[i].x, FRIENDS[i].y + 0.7f});
        auto* bubble = Holder("Bubble", seat->transform(), {0.0f, 0.0f})->AddComponent<engine::SpriteRenderer>();
        bubble->SetSprite("Bubbles/Ring/Aqua");
        // The bubble is drawn over its animal, and both are drawn over the friends.
        bubble->SetSortingOrder(ORDER_TRAPPED + 1);
        bubble->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
        bubble->transform()->SetLocalScale({1.1f, 1.1f, 1.0f});
        auto* animal = Holder("Animal", seat->transform(), {0.0f, -0.1f})->AddComponent<engine::SkeletonAnimation>();
        animal->transform()->SetLocalScale({ANIMAL_SCALE, ANIMAL_SCALE, 1.0f});
        animal->SetSortingOrder(ORDER_TRAPPED);
        if (animal->SetRig(std::string("Animals/") + animals[i])) animal->SetAnimation(0, "Idle", true);
        animal->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    // Brought back by the listener below, after PlayClip has hidden them on waking.
    clip->trappedAnimals = trapped;

    auto* smoke = Holder("Smoke", root->transform(), {0.0f, -2.4f})->AddComponent<engine::SpriteRenderer>();
    smoke->SetSprite("Effects/Glow");
    smoke->SetSortingOrder(ORDER_SMOKE);
    // Starts clear, since just one beat has a track for the smoke's alpha.
    smoke->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});

    auto* timeline = root->AddComponent<engine::Animator>();
    engine::AnimatorController story;
    BuildTimeline(story);
    timeline->SetController(story);
    clip->myAnim = timeline;
    engine::Ref<GameObject> trappedRef = trapped;
    // Reacts to its own cue and ignores all others the timeline sends. The Ref is tested in case
    // the animals are gone by then.
    timeline->onEvent.Add(root, [trappedRef](const engine::ClipEvent& event) {
        if (event.name == SHOW_TRAPPED && trappedRef) trappedRef->SetActive(true);
    });

    // Has to stay after the references, the controller and the listener are set, because this is
    // what wakes the clip.
    root->SetActive(true);
    return root;
}

/*
 * Builds the animator controllers for bubbles and their frost from curves and sprite keys.
 * BreakStem turns a look into a picture stem, ForLook builds and caches one controller per stem,
 * and TouchState names the state to play for a touch. Only the plain touch state is reached by a
 * trigger; the numbered touch states and both bursts have no transition leading in, so they have
 * to be played by name. The names TouchState returns must therefore match the states Build adds.
 */
#include "Orbline/Scripts/Gameplay/Scene/BubbleAnimations.h"

#include <map>
#include <memory>

#include "Scripts/Art/SpriteNames.h"

namespace {

using engine::AnimProperty;
using engine::AnimationClip;
using engine::Curve;
using engine::CurveMode;

constexpr int STONE_INDEX = 15;

std::shared_ptr<AnimationClip> Wobble() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Wobble";
    // A quick squash: the bubble swells as it is hit, springs back and settles.
    const Curve x = Curve::FromPoints({{0.0f, 1.0f}, {0.07f, 1.16f}, {0.15f, 0.93f}, {0.24f, 1.04f}, {0.32f, 1.0f}},
                                      CurveMode::Smooth);
    // Runs against x so the bubble seems to keep its volume: at 0.07 s it is 1.16 wide and 0.88
    // high, an area of about 1.02. Both curves end at 1.0, so the return to idle does not jump.
    const Curve y = Curve::FromPoints({{0.0f, 1.0f}, {0.07f, 0.88f}, {0.15f, 1.08f}, {0.24f, 0.98f}, {0.32f, 1.0f}},
                                      CurveMode::Smooth);
    clip->Track("", AnimProperty::ScaleX, x).Track("", AnimProperty::ScaleY, y);
    return clip;
}

// The picture reaches 80% of its final scale at 0.12 s: a grow of 1.35 gives 1.08 there, 1.9 gives
// 1.52. A grow under 1.25 would make it shrink first.
std::shared_ptr<AnimationClip> Break(const std::string& name, std::vector<engine::SpriteKey> frames, float grow) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->Sprites("", std::move(frames));
    const Curve scale = Curve::FromPoints({{0.0f, 1.0f}, {0.12f, grow * 0.8f}, {BubbleAnimations::BREAK_TIME, grow}},
                                          CurveMode::Linear);
    clip->Track("", AnimProperty::ScaleX, scale).Track("", AnimProperty::ScaleY, scale);
    // Stays opaque for 0.14 s, long enough for a colour burst to show its second picture at 0.13
    // s, then fades out by the end.
    clip->Track("", AnimProperty::ColorA,
                Curve::FromPoints({{0.0f, 1.0f}, {0.14f, 1.0f}, {BubbleAnimations::BREAK_TIME, 0.0f}}));
    clip->SetLength(BubbleAnimations::BREAK_TIME);
    return clip;
}

engine::AnimatorController Build(const std::string& stem) {
    engine::AnimatorController c;
    c.AddState({BubbleAnimations::IDLE, nullptr, 1.0f});
    // One clip serves the plain touch state and all the numbered ones, so a change to it alters
    // every touch.
    const auto wobble = Wobble();
    c.AddState({BubbleAnimations::TOUCHED, wobble, 1.0f});
    for (int id = 1; id <= BubbleAnimations::MAX_TOUCH_ID; ++id) {
        c.AddState({BubbleAnimations::TOUCHED_ID + std::to_string(id), wobble, 1.0f});
        engine::AnimatorTransition back;
        back.from = BubbleAnimations::TOUCHED_ID + std::to_string(id);
        back.to = BubbleAnimations::IDLE;
        // No condition is set: the state falls back to idle by itself once the wobble has played.
        back.hasExitTime = true;
        c.AddTransition(back);
    }
    // Neither burst has a transition out, so a burst bubble does not return to idle and reappear.
    c.AddState({BubbleAnimations::BROKEN, Break("Broken", {{0.0f, stem + "-1"}, {0.13f, stem + "-2"}}, 1.35f), 1.0f});
    c.AddState({BubbleAnimations::BOMB_BROKEN,
                Break("BombBroken",
                      {{0.0f, "Bubbles/BombBroken-1"}, {0.1f, "Bubbles/BombBroken-2"}, {0.2f, "Bubbles/BombBroken-3"}},
                      1.9f),
                1.0f});
    c.SetDefaultState(BubbleAnimations::IDLE);
    c.AddParameter(BubbleAnimations::TOUCH_TRIGGER, engine::AnimatorParameterType::Trigger);
    engine::AnimatorTransition touch;
    // The trigger leads out of idle only, so it does not restart a wobble that is already running.
    touch.from = BubbleAnimations::IDLE;
    touch.to = BubbleAnimations::TOUCHED;
    touch.conditions.push_back({BubbleAnimations::TOUCH_TRIGGER, engine::ConditionMode::If, 0.0f});
    c.AddTransition(touch);
    engine::AnimatorTransition back;
    back.from = BubbleAnimations::TOUCHED;
    back.to = BubbleAnimations::IDLE;
    back.hasExitTime = true;
    c.AddTransition(back);
    return c;
}

}  // namespace

// A colour index gives that colour's break pictures on every look. Rubble needs the plain look as
// well: index 15 on another look gives sparks, as does any index outside the colours.
std::string BubbleAnimations::BreakStem(BubbleLook look, int spriteIndex) {
    if (look == BubbleLook::Plain) {
        if (spriteIndex >= 0 && spriteIndex < Bubble::COLOUR_SPRITE_COUNT)
            return "Bubbles/Broken/" + std::string(SpriteNames::COLOURS[static_cast<size_t>(spriteIndex)]);
        if (spriteIndex == STONE_INDEX) return "Bubbles/Broken/Stone";
        return "Bubbles/Broken/Spark";
    }
    if (spriteIndex >= 0 && spriteIndex < Bubble::COLOUR_SPRITE_COUNT)
        return "Bubbles/Broken/" + std::string(SpriteNames::COLOURS[static_cast<size_t>(spriteIndex)]);
    return "Bubbles/Broken/Spark";
}

// Callers get a reference into the map. Adding entries to a std::map does not move the existing
// ones, so references handed out earlier stay valid as new stems come in.
const engine::AnimatorController& BubbleAnimations::ForLook(const std::string& breakStem) {
    static std::map<std::string, engine::AnimatorController> cache;
    auto it = cache.find(breakStem);
    if (it == cache.end()) it = cache.emplace(breakStem, Build(breakStem)).first;
    return it->second;
}

const engine::AnimatorController& BubbleAnimations::Frost() {
    static const engine::AnimatorController frost = [] {
        engine::AnimatorController c;
        c.AddState({FROST_IDLE, nullptr, 1.0f});
        auto die = std::make_shared<AnimationClip>();
        die->name = FROST_DIE;
        die->Sprites("", {{0.0f, "Bubbles/FrostBreak-1"}, {0.12f, "Bubbles/FrostBreak-2"}});
        const Curve grow = Curve::Linear(0.0f, 1.0f, 0.35f, 1.25f);
        die->Track("", AnimProperty::ScaleX, grow).Track("", AnimProperty::ScaleY, grow);
        // The cover is opaque until 0.15 s, just after the cracked picture appears at 0.12 s, and
        // is gone at 0.35 s when the growth ends.
        die->Track("", AnimProperty::ColorA, Curve::FromPoints({{0.0f, 1.0f}, {0.15f, 1.0f}, {0.35f, 0.0f}}));
        c.AddState({FROST_DIE, die, 1.0f});
        c.SetDefaultState(FROST_IDLE);
        // The same string names the clip, the state and the trigger. There is no way back from
        // this state, so a broken cover stays invisible until the animator is put back to idle
        // from outside.
        c.AddParameter(FROST_DIE, engine::AnimatorParameterType::Trigger);
        engine::AnimatorTransition t;
        t.from = FROST_IDLE;
        t.to = FROST_DIE;
        t.conditions.push_back({FROST_DIE, engine::ConditionMode::If, 0.0f});
        c.AddTransition(t);
        return c;
    }();
    return frost;
}

// The range must match the loop in Build: on the plain look ID 24 gives "Touched-ID-24", while 0
// or 25 falls back to "Touched" because no numbered state exists for them.
std::string BubbleAnimations::TouchState(BubbleLook look, int id) {
    if (look == BubbleLook::Plain && id >= 1 && id <= MAX_TOUCH_ID) return TOUCHED_ID + std::to_string(id);
    return TOUCHED;
}

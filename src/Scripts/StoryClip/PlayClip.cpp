/*
 * Drives a story scene from the events of an animation clip. OnAnimationEvent maps an event's name
 * to one of five handlers, which set the actors' states through Set, or through SetLater for a
 * delayed reaction. ActivateSmoke instead fades figures with AlphaAll. Actors may be left
 * unassigned, since the helpers skip a missing one.
 */
#include "Scripts/StoryClip/PlayClip.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/components/Tween.h"
#include "engine/render/SpriteRenderer.h"

void PlayClip::Awake() {
    if (!myAnim) myAnim = GetComponent<engine::Animator>();
    if (trappedAnimals) trappedAnimals->SetActive(false);
}

void PlayClip::Set(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (animator) animator->Play(state);
}

// The reference is copied into the callback, which outlives this call. Only the pointer of state
// is kept, so the text must last through the delay, as string literals do.
void PlayClip::SetLater(float seconds, const engine::Ref<engine::Animator>& animator, const char* state) {
    engine::Ref<engine::Animator> target = animator;
    engine::Tween::DelayedCall(gameObject(), seconds, [target, state] { Set(target, state); });
}

engine::GameObject* PlayClip::ObjectOf(const engine::Ref<engine::Animator>& animator) {
    return animator ? animator->gameObject() : nullptr;
}

void PlayClip::AnimStart() {
    ZorvLog::Dbg("---- anim Start ----");
    Set(myAnim, "BabyBirdsHappy");
    Set(mobby, "Happy");
    Set(monkey, "Happy");
    Set(genie, "Idle");
    Set(birdBlue, "Fly_Down");
    Set(birdRed, "Fly_Down");
}

void PlayClip::DragonAppear() {
    ZorvLog::Dbg("----  DragonAppear ----");
    Set(myAnim, "DragonAppear");
    Set(morth, "Entry");
    Set(drago, "Idle");
    SetLater(0.5f, mobby, "Idle");
    SetLater(0.5f, monkey, "Idle");
    SetLater(0.5f, genie, "Idle");
}

// Reactions are staggered: monkey at once, mobby after 0.5 s, genie after 1 s, morth and drago
// together at 1.5 s.
void PlayClip::DragonReached() {
    ZorvLog::Dbg("----  DragonReached ----");
    Set(myAnim, "DragonReached");
    Set(morth, "Idle");
    Set(monkey, "Sad");
    SetLater(0.5f, mobby, "Sad");
    SetLater(1.0f, genie, "Sad");
    SetLater(1.5f, morth, "Happy");
    SetLater(1.5f, drago, "Happy");
}

void PlayClip::ActivateSmoke() {
    ZorvLog::Dbg("----  ActivateSmoke ----");
    AlphaAll(ObjectOf(mobby), 1.0f, 0.0f, 1.0f, 0.0f);
    AlphaAll(ObjectOf(genie), 1.0f, 0.0f, 1.0f, 0.0f);
    AlphaAll(ObjectOf(monkey), 1.0f, 0.0f, 1.0f, 0.0f);
    AlphaAll(ObjectOf(birdBlue), 1.0f, 0.0f, 1.0f, 0.0f);
    // birdRed dips to half and returns: 1 to 0.5, then 0.5 to 1. The second delay equals the first
    // duration, so the two fades follow each other.
    AlphaAll(ObjectOf(birdRed), 1.0f, 0.5f, 0.5f, 0.0f);
    AlphaAll(ObjectOf(birdRed), 0.5f, 1.0f, 0.5f, 0.5f);
    // Starts at 0.95, just before the fades of length 1 end, and finishes at 1.45.
    AlphaAll(trappedAnimals.get(), 0.0f, 1.0f, 0.5f, 0.95f);
}

void PlayClip::BabyCaptured() {
    ZorvLog::Dbg("----  BabyCaptured ----");
    Set(myAnim, "BabyCaptured");
}

void PlayClip::OnAnimationEvent(const engine::ClipEvent& event) {
    if (event.name == "AnimStart") {
        AnimStart();
    } else if (event.name == "DragonAppear") {
        DragonAppear();
    } else if (event.name == "DragonReached") {
        DragonReached();
    } else if (event.name == "ActivateSmoke") {
        ActivateSmoke();
    } else if (event.name == "BabyCaptured") {
        BabyCaptured();
    }
}

// Collects the renderers once, at the call, and tests each reference again at every step. Setting
// white with the new alpha replaces any other tint.
void PlayClip::AlphaAll(engine::GameObject* parent, float from, float to, float t, float delay) {
    if (parent == nullptr) return;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    for (engine::SpriteRenderer* sr : parent->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprites.emplace_back(sr);
    }
    // A rigged figure draws its sprite parts itself; its tint is theirs.
    std::vector<engine::Ref<engine::SkeletonAnimation>> figures;
    for (engine::SkeletonAnimation* rig : parent->GetComponentsInChildren<engine::SkeletonAnimation>(true)) {
        figures.emplace_back(rig);
    }
    engine::Tween::Value(gameObject(), from, to, t, [sprites, figures](float v) {
        const engine::Color white{1.0f, 1.0f, 1.0f, v};
        for (const auto& sr : sprites) {
            if (sr) sr->SetColor(white);
        }
        for (const auto& rig : figures) {
            if (rig) rig->SetColor(white);
        }
    }).Delay(delay);
}

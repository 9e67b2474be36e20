#pragma once
// Directs the short story clip: the clip's own timeline calls the five cues, each switching the characters'
// animation states (some after short delays of game time) and fading groups of sprites. The timeline reaches the
// cues through its clip events, named as the cues.
#include <vector>

#include "engine/components/AnimationEventReceiver.h"
#include "engine/components/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayClip : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<engine::Animator> morth;
    engine::Ref<engine::Animator> drago;
    engine::Ref<engine::Animator> mobby;
    engine::Ref<engine::Animator> genie;
    engine::Ref<engine::Animator> monkey;
    engine::Ref<engine::Animator> birdBlue;
    engine::Ref<engine::Animator> birdRed;
    engine::Ref<engine::GameObject> trappedAnimals;

    void AnimStart();
    void DragonAppear();
    void DragonReached();
    void ActivateSmoke();
    void BabyCaptured();

    /// Fades every sprite under `parent` (inactive ones too, and the figures drawn from sprite parts) from `from`
    /// to `to` over `t` seconds after `delay`, each as white with that alpha.
    void AlphaAll(engine::GameObject* parent, float from, float to, float t, float delay);

    /// A timeline event: the cue of its name (other names are not ours).
    void OnAnimationEvent(const engine::ClipEvent& event) override;

protected:
    void Awake() override;

private:
    static void Set(const engine::Ref<engine::Animator>& animator, const char* state);
    void SetLater(float seconds, const engine::Ref<engine::Animator>& animator, const char* state);
    static engine::GameObject* ObjectOf(const engine::Ref<engine::Animator>& animator);
};

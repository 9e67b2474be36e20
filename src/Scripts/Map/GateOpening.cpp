/*
 * Plays the opening of a gate as a timed sequence and registers the prefabs it uses. Awake holds
 * the animator still and starts Open, which spawns the light, waits, runs the door animation with
 * its sound, waits again and spawns the second effect. RegisterPrefabs builds the gate, a glow and
 * a burst of sparkles in code; the two effects destroy themselves, while the gate stays.
 */
#include "Scripts/Map/GateOpening.h"

#include <memory>

#include "Scripts/Music/AudioSourceOutput.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "engine/components/Animator.h"
#include "engine/components/ParticleSystem.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace {
constexpr const char* LAYER = "Default";
constexpr const char* EFFECT_LAYER = "ParticleEffects";
// Same layer and order as the wall in GateItem, so the open gate takes the wall's place in the
// drawing order.
constexpr int ORDER = 2;
constexpr float GATE_SCALE = 0.8f;
constexpr float FADE_IN = 0.3f;
constexpr const char* UNLOCK_CLIP = "Sounds/gateUnlock";
}  // namespace

void GateOpening::Awake() {
    anim = GetComponent<engine::Animator>();
    // Kept off until Open enables it, so the animator does not run during the light effect.
    if (anim) anim->SetEnabled(false);
    StartSteps(Open());
}

engine::Steps GateOpening::Open() {
    co_await engine::Seconds{LIGHT_DELAY};
    Spawn(lightSpawner);
    // Counts the step rather than the object: it rises even when the prefab name is empty and
    // Spawn creates nothing.
    ++lightsSpawned;
    co_await engine::Seconds{LIGHT_MAGIC_TIME};
    if (anim) {
        anim->SetEnabled(true);
        anim->Play(OPEN_STATE);
    }
    if (unlock) unlock->Play();
    co_await engine::Seconds{OPEN_TIME};
    Spawn(childSpawner);
    ++childrenSpawned;
}

void GateOpening::Spawn(const std::string& prefab) {
    // An empty name means that no effect is wanted; otherwise the clone becomes a child of the
    // gate and follows its position and scale.
    if (!prefab.empty()) engine::Resources::Instantiate(prefab, transform());
}

void GateOpening::RegisterPrefabs() {
    engine::Resources::RegisterPrefab("GateOpening", [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("GateOpening", parent);
        root->transform()->SetLocalScale({GATE_SCALE, GATE_SCALE, 1.0f});
        auto* picture = root->AddComponent<engine::SpriteRenderer>();
        picture->SetSprite("GateOpening");
        picture->SetSortingLayerName(LAYER);
        picture->SetSortingOrder(ORDER);
        // The open gate fades in where the wall stood.
        picture->SetAlpha(0.0f);
        // Starts from the zero alpha set just above and reaches full opacity after 0.3 s.
        engine::Tween::Alpha(picture, 1.0f, FADE_IN);

        // The doors swing: the arch squeezes and springs back, and settles.
        using engine::AnimProperty;
        using engine::Curve;
        using engine::CurveMode;
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = GateOpening::OPEN_STATE;
        // The tracks hold whole scale values, not factors on the current scale, so each key is
        // multiplied by the gate's 0.8. The width goes 0.8, 0.736, 0.88 and back to 0.8, ending at
        // the root's own scale without a jump.
        const float s = GATE_SCALE;
        clip->Track("", AnimProperty::ScaleX,
                    Curve::FromPoints({{0.0f, s}, {0.15f, s * 0.92f}, {0.45f, s * 1.1f}, {0.8f, s}},
                                      CurveMode::Smooth));
        // Height moves against width: it rises to 0.848 while the arch is narrow and drops to 0.76
        // while it is wide.
        clip->Track("", AnimProperty::ScaleY,
                    Curve::FromPoints({{0.0f, s}, {0.15f, s * 1.06f}, {0.45f, s * 0.95f}, {0.8f, s}},
                                      CurveMode::Smooth));
        engine::AnimatorController controller;
        // The default state has no clip, so enabling the animator alone moves nothing; Open must
        // also play OPEN_STATE.
        controller.AddState({"Idle", nullptr, 1.0f});
        controller.AddState({GateOpening::OPEN_STATE, clip, 1.0f});
        controller.SetDefaultState("Idle");
        auto* animator = root->AddComponent<engine::Animator>();
        animator->SetController(controller);

        root->AddComponent<engine::AudioSource>()->SetClip(std::string_view(UNLOCK_CLIP));
        auto* output = root->AddComponent<AudioSourceOutput>();
        // Playback goes through this wrapper, bound to the SOUND setting, and not straight to the
        // engine's audio source.
        auto* sound = root->AddComponent<ZorvAudioSource>();
        sound->binding = ZorvAudioSource::SettingBinding::SOUND;
        sound->SetSource(output);
        // Added after the animator so that Awake can find it. The sound is assigned afterwards,
        // which is in time because Open reads it only after its first two waits.
        auto* gate = root->AddComponent<GateOpening>();
        gate->unlock = sound;
        gate->opening = sound;
        return root;
    });

    engine::Resources::RegisterPrefab("GateLightEffect", [](engine::Transform* parent) {
        // A warm glow swells in the arch and fades.
        engine::GameObject* light = engine::GameObject::Create("GateLight", parent);
        light->transform()->SetLocalPosition(engine::Vec3{0.0f, 0.1f, 0.0f});
        light->transform()->SetLocalScale({0.4f, 0.4f, 1.0f});
        auto* glow = light->AddComponent<engine::SpriteRenderer>();
        glow->SetSprite("Effects/GateLight");
        glow->SetSortingLayerName(EFFECT_LAYER);
        // The glow grows from 0.4 to 1.1 in 1.2 s, holds, then fades from 1.6 s to 2.4 s; the
        // object goes at 2.6 s, after the fade has ended.
        engine::Tween::Scale(light, {1.1f, 1.1f, 1.0f}, 1.2f).Ease(engine::Ease::QuadOut);
        engine::Tween::Alpha(glow, 0.0f, 0.8f).Delay(1.6f);
        engine::Object::Destroy(light, 2.6f);
        return light;
    });

    engine::Resources::RegisterPrefab("GateSparkleEffect", [](engine::Transform* parent) {
        engine::GameObject* sparkles = engine::GameObject::Create("GateSparkles", parent);
        auto* particles = sparkles->AddComponent<engine::ParticleSystem>();
        particles->SetSprite("Effects/Sparkle");
        particles->SetSortingLayerName(EFFECT_LAYER);
        engine::ParticleEmitterSettings& s = particles->settings();
        s.looping = false;
        s.duration = 0.2f;
        // With no steady rate, the one burst entry is the only source of particles.
        s.rate = 0.0f;
        s.bursts = {{0.0f, 24, 1, 0.1f}};
        s.lifetimeMin = 0.8f;
        s.lifetimeMax = 1.4f;
        s.speedMin = 1.5f;
        s.speedMax = 3.2f;
        s.sizeMin = 0.12f;
        s.sizeMax = 0.3f;
        s.spinMin = -180.0f;
        s.spinMax = 180.0f;
        s.gravity = {0.0f, -2.5f};
        // Sparkles keep full size for 70% of their life and then shrink to nothing: one living 1 s
        // shrinks during its last 0.3 s.
        s.sizeOverLifetime = engine::Curve::FromPoints({{0.0f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}});
        // Must outlast the particles: 0.2 s of emission plus the longest life of 1.4 s makes 1.6
        // s, well within 2.5 s. Raise this delay if the lifetimes grow.
        engine::Object::Destroy(sparkles, 2.5f);
        return sparkles;
    });
}

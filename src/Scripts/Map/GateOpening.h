#pragma once
// The opening of a gate, cloned onto the gate when its wall goes: 1.5 s later a light shines in the arch,
// 1.2 s after that the doors swing (the opening animation) with the unlock sound, and 2 s later a shower of
// sparkles ends it. Destroying the object stops the sequence.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

namespace engine {
class Animator;
}
class ZorvAudioSource;

class GateOpening : public engine::Component {
public:
    static constexpr float LIGHT_DELAY = 1.5f;
    /// Seconds between the light effect and the opening animation.
    static constexpr float LIGHT_MAGIC_TIME = 1.2f;
    /// Seconds between the opening animation and the final effect.
    static constexpr float OPEN_TIME = 2.0f;
    /// The animation state the opening plays.
    static constexpr const char* OPEN_STATE = "Open";

    /// The effects it spawns (prefab names) and how often it did.
    std::string lightSpawner = "GateLightEffect";
    std::string childSpawner = "GateSparkleEffect";
    int lightsSpawned = 0;
    int childrenSpawned = 0;
    /// The unlock sound, and a second source that is not played.
    engine::Ref<ZorvAudioSource> unlock;
    engine::Ref<ZorvAudioSource> opening;
    /// The opening animation on this object; disabled until its moment.
    engine::Ref<engine::Animator> anim;

    /// Files "GateOpening" and its two effects.
    static void RegisterPrefabs();

protected:
    void Awake() override;

private:
    engine::Steps Open();
    void Spawn(const std::string& prefab);
};

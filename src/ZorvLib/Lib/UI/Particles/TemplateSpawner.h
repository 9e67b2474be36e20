#pragma once
// Spawns copies of effect templates (prefab names) under its spawn positions, each ending itself after `maxLife`
// seconds (destroyed, or deactivated and used again by the next Spawn). With `autoSpawnStopWithEnable` it spawns when
// enabled and stops when disabled. A home-screen spawner (`isHomeParticleSpawn`) hides its effect while the touch
// scroller is switched off. With `destroyFromSetting` the spawner goes away when the player turned animations off.
#include <string>
#include <vector>

#include "ZorvLib/Lib/UI/Particles/SelfDestroy.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TemplateSpawner : public engine::Component {
public:
    enum class SpawnType { ALL = 0, ANY = 1 };

    float maxLife = 5.0f;
    SpawnType spawnType = SpawnType::ALL;
    std::vector<std::string> templateToSpawn;
    Zorv::SelfDestroy::KillType killType = Zorv::SelfDestroy::KillType::DESTROY;
    bool autoSpawnStopWithEnable = false;
    bool isHomeParticleSpawn = false;
    std::vector<engine::Ref<engine::Transform>> spawnPositions;
    bool destroyFromSetting = false;
    /// The copies of the last spawn.
    std::vector<engine::Ref<engine::GameObject>> myObjs;

    void Spawn();
    /// Ends every existing copy as `killType` says.
    void Stop();
    /// Destroys every existing copy.
    void Clear();

    /// For every template in order, one copy under every parent in order.
    static std::vector<engine::Ref<engine::GameObject>> SpawnTemplates(
        const std::vector<std::string>& templatesToSpawn, const std::vector<engine::Transform*>& parents,
        Zorv::SelfDestroy::KillType killType, float maxLife);
    /// One copy with its SelfDestroy and sorting layer; none (logged) for an empty or unknown template.
    static engine::GameObject* SpawnTemplate(const std::string& templateToSpawn, engine::Transform* parent,
                                             Zorv::SelfDestroy::KillType killType, float maxLife);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/*
 * Turns prefab names into live copies and keeps references to the last batch in myObjs. Spawn
 * either wakes that batch again or builds a new one; Stop ends the copies but leaves them listed,
 * which is what makes reuse possible, while Clear destroys them and empties the list. Each copy
 * carries a SelfDestroy that ends it by itself, so a listed reference can become empty at any time
 * and is tested before use.
 */
#include "ZorvLib/Lib/UI/Particles/TemplateSpawner.h"

#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/UI/Particles/SetParticleSortingLayer.h"
#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"

using Zorv::SelfDestroy;

void TemplateSpawner::Awake() {
    // The setting is read only after HasUserSetting has confirmed there is one.
    if (destroyFromSetting && Zorv::ZorvSetting::HasUserSetting() &&
        !Zorv::ZorvSetting::Instance()->userSetting()->animationOn) {
        engine::Object::Destroy(gameObject());
    }
}

void TemplateSpawner::Start() {
    // Registered under this as the key, which OnDestroy uses to remove it; otherwise the event
    // would keep a callback into a destroyed spawner.
    TouchScroller::OnTouchScrollEnabled.Add(this, [this](bool enabled) {
        // Switches only the first copy of the batch.
        if (isHomeParticleSpawn && !myObjs.empty() && myObjs.front()) myObjs.front()->SetActive(enabled);
    });
}

void TemplateSpawner::OnDestroy() { TouchScroller::OnTouchScrollEnabled.Remove(this); }

void TemplateSpawner::OnEnable() {
    if (autoSpawnStopWithEnable) Spawn();
}

void TemplateSpawner::OnDisable() {
    if (autoSpawnStopWithEnable) Stop();
}

void TemplateSpawner::Spawn() {
    // A spawner that is on its way out (animations switched off) makes nothing.
    if (gameObject()->IsDestroyRequested()) return;
    // Reuse needs the complete batch. If even one copy is gone, the survivors are destroyed and a
    // full batch is built.
    if (!myObjs.empty() && killType == SelfDestroy::KillType::DEACTIVATE) {
        bool allThere = true;
        for (const auto& obj : myObjs) allThere = allThere && static_cast<bool>(obj);
        if (allThere) {
            for (const auto& obj : myObjs) {
                // The life must be set before SetActive, because enabling a started SelfDestroy
                // schedules its end with the value it finds.
                if (auto* end = obj->GetComponent<SelfDestroy>()) end->life = maxLife;
                obj->SetActive(true);
            }
            // The batch returns as it was: with ANY no new template is drawn, and changed
            // templates or positions have no effect.
            return;
        }
        Clear();
    }
    std::vector<std::string> templates;
    if (spawnType == SpawnType::ANY) {
        if (!templateToSpawn.empty()) {
            templates.push_back(templateToSpawn[engine::Random::Range(0, static_cast<int>(templateToSpawn.size()))]);
        }
    } else {
        templates = templateToSpawn;
    }
    std::vector<engine::Transform*> parents;
    for (const auto& position : spawnPositions) {
        // Empty references are skipped, and if none remain the spawner's own transform serves as
        // the parent.
        if (position) parents.push_back(position.get());
    }
    if (parents.empty()) parents.push_back(transform());
    // With DESTROY, copies of an earlier batch drop out of the list here and live until their own
    // end, beyond the reach of Stop and Clear.
    myObjs = SpawnTemplates(templates, parents, killType, maxLife);
}

void TemplateSpawner::Stop() {
    for (const auto& obj : myObjs) {
        if (!obj) continue;
        if (killType == SelfDestroy::KillType::DESTROY) {
            engine::Object::Destroy(obj.get());
        } else {
            obj->SetActive(false);
        }
    }
}

void TemplateSpawner::Clear() {
    for (const auto& obj : myObjs) {
        if (obj) engine::Object::Destroy(obj.get());
    }
    myObjs.clear();
}

std::vector<engine::Ref<engine::GameObject>> TemplateSpawner::SpawnTemplates(
    const std::vector<std::string>& templatesToSpawn, const std::vector<engine::Transform*>& parents,
    SelfDestroy::KillType killType, float maxLife) {
    std::vector<engine::Ref<engine::GameObject>> copies;
    for (const std::string& name : templatesToSpawn) {
        for (engine::Transform* parent : parents) {
            // A template that fails adds no entry, so two templates under three parents give at
            // most six.
            if (engine::GameObject* copy = SpawnTemplate(name, parent, killType, maxLife)) copies.emplace_back(copy);
        }
    }
    return copies;
}

engine::GameObject* TemplateSpawner::SpawnTemplate(const std::string& templateToSpawn, engine::Transform* parent,
                                                   SelfDestroy::KillType killType, float maxLife) {
    if (templateToSpawn.empty()) {
        engine::Log::Error(" Spawning null");
        return nullptr;
    }
    engine::GameObject* copy = engine::Resources::Instantiate(templateToSpawn, parent);
    if (copy == nullptr) return nullptr;
    auto* end = copy->AddComponent<SelfDestroy>();
    end->life = maxLife;
    copy->AddComponent<Zorv::SetParticleSortingLayer>();
    copy->SetActive(true);
    // Still before the copy's first frame, where its end is scheduled.
    end->killType = killType;
    return copy;
}

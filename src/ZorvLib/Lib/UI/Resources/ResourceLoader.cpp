/*
 * Answers three kinds of resource through one lookup, Get, which tries the kind's map first and
 * runs the kind's loader when the name is not there. The loaders count each attempt, found or not,
 * so the counters tell real loads from cache answers.
 */
#include "ZorvLib/Lib/UI/Resources/ResourceLoader.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

engine::GameObject* ResourceLoader::Prefab::Instantiate(engine::Transform* parent) const {
    return engine::Resources::Instantiate(name_, parent);
}

// The template can be defined here because the three getters below are its only users.
template <class Item, class Load>
Item ResourceLoader::Get(std::map<std::string, Item>& cache, const std::string& name, bool memory, Load load) {
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    Item item = load();
    // Asking twice for one sprite without `memory` makes spriteLoads_ 2; asking first with it
    // makes the second ask a cache answer, and the count stays 1.
    if (memory) cache.emplace(name, item);
    return item;
}

ResourceLoader::PrefabPtr ResourceLoader::GetObj(const std::string& name, bool memory) {
    return Get(loadedGameObjs, name, memory, [&]() -> PrefabPtr {
        ++objLoads_;
        // A Prefab holds just the name and builds nothing yet, so this check is what turns an
        // unknown name into none.
        if (!engine::Resources::HasPrefab(name)) return nullptr;
        return std::make_shared<const Prefab>(name);
    });
}

engine::SpritePtr ResourceLoader::GetSprite(const std::string& name, bool memory) {
    return Get(loadedSprites, name, memory, [&]() -> engine::SpritePtr {
        ++spriteLoads_;
        // The library answers its placeholder for a missing picture; the cache answers none instead.
        if (!engine::SpriteLibrary::Exists(name)) return nullptr;
        return engine::SpriteLibrary::Load(name);
    });
}

engine::AudioClipPtr ResourceLoader::GetAudio(const std::string& name, bool memory) {
    return Get(loadedClips, name, memory, [&]() -> engine::AudioClipPtr {
        ++audioLoads_;
        return engine::AudioSource::LoadClip(name);
    });
}

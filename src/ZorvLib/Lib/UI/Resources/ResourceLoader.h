#pragma once
// The resource cache: prefabs, sprites and audio clips loaded by resource path and, when the caller asks
// (`memory`), kept by that path for the rest of the run, so that a picture or a track shown again and again is
// loaded once. An item already cached is answered from the cache whatever `memory` says. A missing resource gives
// none; asked with `memory`, the miss is cached too (the next ask does not look again). Entries are never removed.
//
//     SpritePtr logo = ResourceLoader::Instance()->GetSprite("Home/Logo", true);
//     engine::AudioClipPtr xmas = ResourceLoader::Instance()->GetAudio("Music/Xmas", true);
//
// Main thread only.
#include <map>
#include <memory>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/components/AudioSource.h"
#include "engine/render/SpriteAsset.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ResourceLoader : public Zorv::ZorvSingleton<ResourceLoader> {
public:
    /// A scene-object resource: a registered prefab, instantiated on demand.
    class Prefab {
    public:
        explicit Prefab(std::string name) : name_(std::move(name)) {}
        const std::string& name() const { return name_; }
        /// A new copy under `parent` (null for a root); null (logged by the engine) when the builder fails.
        engine::GameObject* Instantiate(engine::Transform* parent) const;

    private:
        std::string name_;
    };
    using PrefabPtr = std::shared_ptr<const Prefab>;

    ResourceLoader() = default;

    /// The prefab registered under `name`; none when there is no such prefab.
    PrefabPtr GetObj(const std::string& name, bool memory);
    /// The sprite at `name` ("Home/Logo"); none when there is no such picture.
    engine::SpritePtr GetSprite(const std::string& name, bool memory);
    /// The clip at `name` ("Music/Xmas"); none when there is no such clip or no audio runs.
    engine::AudioClipPtr GetAudio(const std::string& name, bool memory);

    /// How many loads from the packaged resources each kind made (tests and diagnostics).
    int objLoads() const { return objLoads_; }
    int spriteLoads() const { return spriteLoads_; }
    int audioLoads() const { return audioLoads_; }

    std::map<std::string, PrefabPtr> loadedGameObjs;
    std::map<std::string, engine::SpritePtr> loadedSprites;
    std::map<std::string, engine::AudioClipPtr> loadedClips;

private:
    template <class Item, class Load>
    Item Get(std::map<std::string, Item>& cache, const std::string& name, bool memory, Load load);

    int objLoads_ = 0;
    int spriteLoads_ = 0;
    int audioLoads_ = 0;
};

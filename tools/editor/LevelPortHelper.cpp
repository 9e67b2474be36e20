#include "editor/LevelPortHelper.h"

#include <string>
#include <vector>

#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"
#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Scripts/Map/GateItem.h"
#include "Scripts/SpriteLoader.h"
#include "editor/MapObjectCloner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void LevelPortHelper::OnSelected() {
    if (worldMapHelper) {
        if (worldMapHelper->autoDetectDelta) {
            worldMapHelper->autoDetectDelta = false;
            for (const engine::Transform* child : transform()->children()) {
                const auto* picture = child->gameObject()->GetComponent<engine::SpriteRenderer>();
                if (picture == nullptr || !picture->sprite()) continue;
                // A section is exactly as high as its background picture.
                worldMapHelper->mapPlacementDelta.y = picture->sprite()->worldSize().y;
                break;
            }
        }
        CloneWorlds();
    }
    if (worldViewHelper) CopyViews();
}

int LevelPortHelper::CloneWorlds() {
    if (!worldMapHelper || !worldMapHelper->startCloning) return 0;
    WorldsMapHelper& h = *worldMapHelper;
    h.startCloning = false;
    engine::Transform* parent = h.worldsParent.get();
    if (parent == nullptr) return 0;
    if (parent->childCount() == 0) {
        engine::Log::Error("LevelPortHelper: " + parent->gameObject()->name() + " holds no world section to follow");
        return 0;
    }
    MapWorld* previous = parent->GetChild(parent->childCount() - 1)->gameObject()->GetComponent<MapWorld>();
    if (previous == nullptr) {
        engine::Log::Error("LevelPortHelper: the last child of " + parent->gameObject()->name() +
                           " is no world section");
        return 0;
    }
    BranchPairSetup* registry = parent->gameObject()->GetComponent<BranchPairSetup>();
    int made = 0;
    // Child k is looked up as the copies grow the list, so a run may go on to copy its own first copies.
    for (int k = h.cloneFrom; k < h.cloneFrom + h.cloneCount; ++k) {
        if (k < 0 || k >= parent->childCount()) {
            engine::Log::Error("LevelPortHelper: there is no world section " + std::to_string(k) + " to clone");
            break;
        }
        engine::GameObject* source = parent->GetChild(k)->gameObject();
        engine::GameObject* copy = MapObjectCloner::Clone(*source, parent);
        const int count = parent->childCount();
        copy->SetName("World" + std::to_string(count));
        auto* world = copy->GetComponent<MapWorld>();
        if (world == nullptr) world = copy->AddComponent<MapWorld>();
        if (copy->transform()->childCount() > 0) {
            engine::GameObject* content = copy->transform()->GetChild(0)->gameObject();
            content->SetName("BGContent" + std::to_string(count) + "[Off]");
            world->content = content;
        }
        copy->transform()->SetLocalPosition(previous->transform()->localPosition() + h.mapPlacementDelta);
        world->minLevel = previous->maxLevel + 1;
        const std::vector<LevelButtonParent*> spots = copy->GetComponentsInChildren<LevelButtonParent>(true);
        for (size_t i = 0; i < spots.size(); ++i) {
            spots[i]->ID = world->minLevel + static_cast<int>(i);
            spots[i]->gameObject()->SetName(std::to_string(spots[i]->ID) + ".LevelButtonParent");
        }
        world->maxLevel = previous->maxLevel + static_cast<int>(spots.size());
        if (auto* gate = copy->GetComponentInChildren<GateItem>(true)) {
            gate->myIndex = (count - 1) / 2;
            gate->gameObject()->SetName(std::to_string(gate->myIndex) + ".GateItem");
        } else {
            copy->transform()->SetLocalPosition(copy->transform()->localPosition() + h.worldGatesGap);
        }
        MapObjectCloner::Activate(*copy, source->activeSelf());
        if (registry != nullptr) registry->worlds.emplace_back(world);
        engine::Log::Info("LevelPortHelper: " + copy->name() + " holds levels " + std::to_string(world->minLevel) +
                          " .. " + std::to_string(world->maxLevel));
        previous = world;
        ++made;
    }
    return made;
}

int LevelPortHelper::CopyViews() {
    if (!worldViewHelper || !worldViewHelper->startCopy) return 0;
    WorldViewHelper& h = *worldViewHelper;
    h.startCopy = false;
    SpriteLoader* loader = h.spriteLoader.get();
    if (loader == nullptr) return 0;
    const int have = static_cast<int>(loader->views.size());
    if (h.addCount < 0 || h.copyFrom < 0 || h.copyFrom + h.addCount > have) {
        engine::Log::Error("LevelPortHelper: looks " + std::to_string(h.copyFrom) + " .. " +
                           std::to_string(h.copyFrom + h.addCount - 1) + " are not all in the registry's " +
                           std::to_string(have) + "; nothing was added");
        return 0;
    }
    const std::vector<GameView> repeated(loader->views.begin() + h.copyFrom,
                                         loader->views.begin() + h.copyFrom + h.addCount);
    loader->views.insert(loader->views.end(), repeated.begin(), repeated.end());
    return h.addCount;
}

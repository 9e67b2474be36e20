/*
 * Finds the map section and holder for a level, and clones level buttons that it then remembers
 * for later lookup. Awake publishes the component through the static Instance, which
 * LevelButtonParent uses to ask for its button. The clone comes back without a parent or a level,
 * so the holder attaches it and then calls SetLevel on it.
 */
#include "Orbline/Scripts/SceneScript/Map/BranchPairSetup.h"

#include <algorithm>
#include <string>

#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

void BranchPairSetup::Awake() {
    Instance = this;
}

MapWorld* BranchPairSetup::GetWorld(int level) const {
    level = std::clamp(level, 1, MAXLEVEL);
    // The map's sections are disjoint runs of ten levels in order, so the section at the guessed index is the
    // first that holds the level whenever it holds it; anything else falls back to the search in order.
    const size_t guess = static_cast<size_t>((level - 1) / 10);
    // Level 25 gives (25 - 1) / 10 = 2, and level 20 gives 1. Contains still confirms the guess,
    // so a short list or an empty slot costs only the slower search.
    if (guess < worlds.size() && worlds[guess] && worlds[guess]->Contains(level)) return worlds[guess].get();
    for (const auto& world : worlds) {
        if (world && world->Contains(level)) return world.get();
    }
    ZorvLog::Error("Cannot find MapWorld for level: " + std::to_string(level));
    return nullptr;
}

LevelButtonParent* BranchPairSetup::GetLevel(int level) const {
    MapWorld* world = GetWorld(level);
    return world != nullptr ? world->GetLevel(level) : nullptr;
}

SelectLevel* BranchPairSetup::SpawnLevelButton(int level) {
    SpriteLoader* sprites = SpriteLoader::HasInstance() ? SpriteLoader::Instance() : nullptr;
    const std::optional<LevelButtonThemeSet> set = sprites != nullptr ? sprites->GetLevel(level) : std::nullopt;
    // Without a sprite loader, a look for the level or a template name in that look, the default
    // prefab is used, so a level with no look still gets a button.
    const std::string prefab = set && !set->buttonTemplate.empty() ? set->buttonTemplate : DEFAULT_BUTTON_PREFAB;
    engine::GameObject* clone = engine::Resources::Instantiate(prefab);
    if (clone == nullptr) return nullptr;
    SelectLevel* button = clone->GetComponentInChildren<SelectLevel>(true);
    if (button == nullptr) {
        ZorvLog::Error("BranchPairSetup: the level button template " + prefab + " has no SelectLevel");
        engine::Object::Destroy(clone);
        return nullptr;
    }
    button->IsActive = true;
    if (set) button->theme = set->theme;
    // The button is listed before its holder calls SetLevel. FindSpawnedLevelButton compares IDs
    // at the time of the search, so the list needs no update afterwards.
    spawnedButtons.emplace_back(button);
    return button;
}

SelectLevel* BranchPairSetup::FindSpawnedLevelButton(int level) const {
    for (const auto& button : spawnedButtons) {
        if (button && button->ID == level) return button.get();
    }
    return nullptr;
}

void BranchPairSetup::ResetAllValue() {
    // The queued dialog, LastVisit and NewUnlockedLevel are left alone. With FinishedSetup false,
    // the map controller's Update does only its screen-size check until OnEnable sets the flag
    // again.
    LevelSelectController::IsSecondWitchAttack = false;
    LevelSelectController::UsingLevelUp = false;
    LevelSelectController::FinishedSetup = false;
}

#pragma once
// The level map's registry: finds a level's section and holder, and clones level buttons from the button look
// of the level's region. One per map scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LevelButtonParent;
class MapWorld;
class SelectLevel;

class BranchPairSetup : public engine::Component {
public:
    static constexpr int MAXLEVEL = 20000;
    /// The prefab a level button is cloned from when its look names none.
    static constexpr const char* DEFAULT_BUTTON_PREFAB = "LevelButton";

    /// The live instance, set at creation.
    static inline engine::Ref<BranchPairSetup> Instance;

    /// The map treasure box's template, cloned onto treasure-box levels by their buttons: a prefab name (the
    /// engine clones prefabs, not live objects).
    std::string MapAchievementBoxTemplate = "MapAchievementBox";
    /// The sections, in search order.
    std::vector<engine::Ref<MapWorld>> worlds;
    /// Every level button cloned during this scene visit, in creation order.
    std::vector<engine::Ref<SelectLevel>> spawnedButtons;

    /// The section holding `level` (clamped to 1..20000); none (logged) when no section does.
    MapWorld* GetWorld(int level) const;
    /// The holder of `level` in its section; none when the section or the holder is missing.
    LevelButtonParent* GetLevel(int level) const;
    /// Clones the button template of the level's look and returns its button (not yet parented).
    SelectLevel* SpawnLevelButton(int level);
    /// The first cloned button of `level`, or none.
    SelectLevel* FindSpawnedLevelButton(int level) const;

    /// Clears the map controller's per-level flags (second witch attack, level-up, finished set-up). Called when
    /// a level is left for the map and by the home screen's Play.
    static void ResetAllValue();

protected:
    void Awake() override;
};

/*
 * Shows one section of levels when it is needed and builds its buttons little by little. The
 * visibility checker's event leads to CheckVisibility, which switches the content, and the first
 * showing starts InitLevelCor. Holders get their level numbers before their buttons, so GetLevel
 * works on a section that has not been built. The static batch fields are shared by all sections
 * and make them take turns.
 */
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"

#include <string>

#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/MyCamVisibility.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void MapWorld::Awake() {
    visibility = GetComponent<MyCamVisibility>();
    if (transform()->childCount() > 0) {
        content = transform()->GetChild(0)->gameObject();
        content->SetActive(false);
    }
}

void MapWorld::OnEnable() {
    // Enabling can happen repeatedly; the flag keeps the subscription to a single one.
    if (started) return;
    started = true;
    if (visibility) visibility->VisibilityChanged.Add(this, [this] { CheckVisibility(); });
    CheckVisibility();
}

void MapWorld::OnDestroy() {
    if (visibility) visibility->VisibilityChanged.Remove(this);
}

bool MapWorld::IsWorth() const {
    const int target = LevelSelectController::NewUnlockedLevel;
    // Two sections can qualify: for target 21, the one with 21 and the one with 20, which are
    // neighbours when sections hold ten levels.
    if (target > 0) return Contains(target) || Contains(target - 1);
    if (!UnlockManager::HasInstance()) return false;
    return Contains(UnlockManager::Instance()->MaxLevelUnlocked());
}

void MapWorld::CheckVisibility() {
    const bool visible = visibility && visibility->isVisbile;
    if (content && !content->activeSelf() && (IsWorth() || visible)) {
        InitializeLevels(true);
    } else if (content && content->activeSelf() && !visible) {
        InitializeLevels(false);
    }
}

void MapWorld::InitializeLevels(bool show) {
    if (content) content->SetActive(show);
    if (show && !initialized) {
        // initialized turns true only when the building ends, so showing the section again before
        // that restarts it. The old steps are stopped first, or two sequences would fill the same
        // holders.
        StopSteps(initSteps);
        initSteps = StartSteps(InitLevelCor());
    }
}

engine::Steps MapWorld::InitLevelCor() {
    CheckLevelInitialized();
    for (size_t i = 0; i < levels.size(); ++i) {
        // Holds for i = 0, 5, 10 and so on, so the first batch waits too; ten levels take two
        // batches and at least 0.1 s.
        if (i % BATCH_SIZE == 0) {
            co_await engine::RealSeconds{BATCH_DELAY};
            // One batch per frame across all sections, so that a frame never clones more than a batch.
            while (lastBatchFrame == engine::Time::frameCount()) co_await engine::NextFrame{};
            lastBatchFrame = engine::Time::frameCount();
            lastBatchCount = 0;
            // Other code can run during the waits, so the index is checked again before it is
            // used.
            if (i >= levels.size()) break;
        }
        if (LevelButtonParent* holder = levels[i].get()) {
            const bool hadButton = static_cast<bool>(holder->child);
            holder->SetLevel(minLevel + static_cast<int>(i), true);
            // Holders that had their button from an interrupted build are not counted again.
            if (!hadButton && holder->child) {
                ++buttonsBuilt;
                ++lastBatchCount;
            }
        }
    }
    initialized = true;
}

void MapWorld::CheckLevelInitialized() {
    if (!levels.empty()) return;
    for (LevelButtonParent* holder : gameObject()->GetComponentsInChildren<LevelButtonParent>(true)) {
        // A holder knows its level from the start, so that it is found by level before its button is built.
        holder->SetLevel(minLevel + static_cast<int>(levels.size()), false);
        levels.emplace_back(holder);
    }
    const int expected = maxLevel - minLevel + 1;
    // An empty section is not logged, and its holders are looked for again on the next call.
    if (!levels.empty() && static_cast<int>(levels.size()) != expected) {
        ZorvLog::Error(name() + " Min =" + std::to_string(minLevel) + " , Max =" + std::to_string(maxLevel) +
                       " Buttons = " + std::to_string(levels.size()));
    }
}

LevelButtonParent* MapWorld::GetLevel(int level) {
    CheckLevelInitialized();
    for (const auto& holder : levels) {
        if (holder && holder->ID == level) return holder.get();
    }
    ZorvLog::Error("Level [ " + std::to_string(level) + " is not initilized");
    // The dot keeps level 1 from matching a holder named "12.".
    const std::string prefix = std::to_string(level) + ".";
    for (const auto& holder : levels) {
        if (holder && holder->name().starts_with(prefix)) return holder.get();
    }
    ZorvLog::Error(name() + " MapWorld: Cannot find level: " + std::to_string(level));
    return nullptr;
}

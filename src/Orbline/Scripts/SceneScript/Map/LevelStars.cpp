/*
 * Picks a star strip's picture name from the level's theme set and puts it on the object's sprite
 * renderer, if it has one.
 */
#include "Orbline/Scripts/SceneScript/Map/LevelStars.h"

#include <algorithm>

#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/render/SpriteRenderer.h"

std::string LevelStars::GetSprite(int stars, int level) {
    if (stars < 0 || stars > 3) {
        ZorvLog::Error("Invalid number of stars: " + std::to_string(stars));
        stars = std::clamp(stars, 0, 3);
    }
    if (!SpriteLoader::HasInstance()) return {};
    const std::optional<LevelButtonThemeSet> set = SpriteLoader::Instance()->GetLevel(level);
    if (!set) return {};
    // The star count is the index, so the order matters; the clamp above keeps it within 0..3, and
    // 5 stars give threeStar.
    const SpriteHandle* strips[] = {&set->zeroStar, &set->oneStar, &set->twoStar, &set->threeStar};
    return strips[stars]->name;
}

void LevelStars::SetStars(int stars, int level) {
    if (auto* image = GetComponent<engine::SpriteRenderer>()) image->SetSprite(GetSprite(stars, level));
}

/*
 * Turns a level into a region index, and the region's view into a background, a music clip and a
 * wall tint. The picture goes through RegionIndexFor and Activate, which log bad data and repair
 * empty names; the music name is looked up apart and silently. Both share RegionOf, whose result
 * is unchecked, so each caller tests the range itself.
 */
#include "Orbline/Scripts/Gameplay/Figures/LevelThemeManager.h"

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Scripts/AppConfig.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "engine/core/Log.h"

int LevelThemeManager::RegionOf(int level) {
    if (!UnlockManager::HasInstance()) return 0;
    const UnlockManager& unlocks = *UnlockManager::Instance();
    return unlocks.GetMyRegion(BonusLevelManager::IsBonusLevelActive ? unlocks.MaxLevelUnlocked() : level);
}

int LevelThemeManager::RegionIndexFor(int level, int viewCount) {
    int index = RegionOf(level);
    if (index < 0 || index >= viewCount) {
        engine::Log::Error("Invalid Index: " + std::to_string(index) + " for level : " + std::to_string(level));
        index = 0;
    }
    // The count is tested so that no index is drawn from an empty list; index 0 is then returned
    // and Activate refuses it.
    if (AppConfig::TEST && viewCount > 0) index = VisualRandom::Range(0, viewCount);
    return index;
}

LevelThemeManager::Applied LevelThemeManager::Activate(std::vector<GameView>& views, int index) const {
    Applied out;
    if (index < 0 || index >= static_cast<int>(views.size())) {
        engine::Log::Error("Invalid index to activate: " + std::to_string(index));
        // The caller gets the struct's own defaults: the default background, an empty clip name
        // and no tint.
        return out;
    }
    GameView& view = views[static_cast<size_t>(index)];
    if (view.topBgName.empty()) {
        engine::Log::Error("Top bg name is empty: " + std::to_string(index));
        view.topBgName = DEFAULT_BG;
    }
    if (view.bgClipName.empty()) {
        engine::Log::Error("Top bg clip name is empty: " + std::to_string(index));
        view.bgClipName = DEFAULT_CLIP;
    }
    out.topBg = view.topBgName;
    out.clip = view.bgClipName;
    out.wallsTinted = true;
    switch (view.wallColor) {
    case WallColor::GRAY: out.wall = gray; break;
    case WallColor::WHITE: out.wall = white; break;
    case WallColor::BLACK: out.wall = black; break;
    case WallColor::BLUE: out.wall = blue; break;
    // With any other colour the walls keep what they have, and out.wall is not to be used.
    default: out.wallsTinted = false; break;
    }
    return out;
}

LevelThemeManager::Applied LevelThemeManager::OnEnable() const {
    if (!SpriteLoader::HasInstance()) {
        // An empty list sends the call down Activate's out-of-range path, so a missing registry is
        // logged and yields the same defaults.
        std::vector<GameView> none;
        return Activate(none, 0);
    }
    std::vector<GameView>& views = SpriteLoader::Instance()->views;
    return Activate(views, RegionIndexFor(GlobalData::GetCurrentLevel(), static_cast<int>(views.size())));
}

std::string LevelThemeManager::RegionMusicName(int level) {
    if (!SpriteLoader::HasInstance()) return DEFAULT_CLIP;
    const std::vector<GameView>& views = SpriteLoader::Instance()->views;
    if (views.empty()) return DEFAULT_CLIP;
    int index = RegionOf(level);
    // Falls back without logging: region 7 among five views takes the music of view 0. The views
    // are only read, so an empty clip name is replaced in the answer and not in the registry.
    if (index < 0 || index >= static_cast<int>(views.size())) index = 0;
    const std::string& clip = views[static_cast<size_t>(index)].bgClipName;
    return clip.empty() ? std::string(DEFAULT_CLIP) : clip;
}

std::string LevelThemeManager::CurrentMusicName() { return RegionMusicName(GlobalData::GetCurrentLevel()); }

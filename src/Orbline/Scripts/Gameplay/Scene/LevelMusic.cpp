/*
 * Chooses a track name for a level, loads the clip and hands it to the background music player,
 * once for the current level on Start.
 */
#include "Orbline/Scripts/Gameplay/Scene/LevelMusic.h"

#include "Orbline/Scripts/Gameplay/Figures/LevelThemeManager.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/Music/BgMusicManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/components/AudioSource.h"

std::string LevelMusic::ClipName(int level) {
    // The region's look names the track; a name the game has no clip for falls back to the farm track.
    const std::string name = LevelThemeManager::RegionMusicName(level);
    return AudioClipNames::Find(name) != nullptr ? name : std::string(DEFAULT_CLIP);
}

// The clip is loaded before the player is touched, so a failed load leaves the current music and
// lastPlayed as they were.
bool LevelMusic::Play(int level) {
    const std::string name = ClipName(level);
    engine::AudioClipPtr clip = engine::AudioSource::LoadClip(AudioClipNames::ResourcePath(name));
    if (!clip) {
        ZorvLog::Warn("LevelMusic: no track " + name + " for level " + std::to_string(level));
        return false;
    }
    BgMusicManager* music = BgMusicManager::HasInstance() ? BgMusicManager::Instance() : BgMusicManager::Create();
    if (music == nullptr) return false;
    // Recorded only once both a clip and a player exist.
    lastPlayed = name;
    music->PlayGameClip(clip);
    return true;
}

void LevelMusic::Start() { Play(GlobalData::GetCurrentLevel()); }

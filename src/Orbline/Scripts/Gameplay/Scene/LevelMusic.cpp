#include "Orbline/Scripts/Gameplay/Scene/LevelMusic.h"

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/components/AudioSource.h"

std::string LevelMusic::ClipName(int level) {
    if (SpriteLoader::HasInstance() && UnlockManager::HasInstance()) {
        const auto& views = SpriteLoader::Instance()->views;
        const int region = level > 0 ? UnlockManager::Instance()->GetMyRegion(level) : 0;
        if (region >= 0 && region < static_cast<int>(views.size())) {
            const std::string& name = views[static_cast<size_t>(region)].bgClipName;
            if (!name.empty() && AudioClipNames::Find(name) != nullptr) return name;
        }
    }
    return DEFAULT_CLIP;
}

bool LevelMusic::Play(int level) {
    const std::string name = ClipName(level);
    engine::AudioClipPtr clip = engine::AudioSource::LoadClip(AudioClipNames::ResourcePath(name));
    if (!clip) {
        ZorvLog::Warn("LevelMusic: no track " + name + " for level " + std::to_string(level));
        return false;
    }
    BgMusicManager* music = BgMusicManager::HasInstance() ? BgMusicManager::Instance() : BgMusicManager::Create();
    if (music == nullptr) return false;
    lastPlayed = name;
    music->PlayGameClip(clip);
    return true;
}

void LevelMusic::Start() { Play(GlobalData::GetCurrentLevel()); }

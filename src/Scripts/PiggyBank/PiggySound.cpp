/*
 * Resolves a clip name to its resource path, loads the clip and passes it to the scene's
 * BaseManager, or returns before loading when there is none.
 */
#include "Scripts/PiggyBank/PiggySound.h"

#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "engine/components/AudioSource.h"

void PiggySound::Play(std::string_view clipName) {
    if (!BaseManager::HasInstance()) return;
    BaseManager::Instance()->CreatePlayAudioObject(engine::AudioSource::LoadClip(AudioClipNames::ResourcePath(clipName)));
}

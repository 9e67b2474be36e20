/*
 * Loads the sound-effect clips and plays them. One table ties each clip name to the member that
 * holds it; LoadCatalogue and CataloguePaths both walk it, so the paths to preload match what is
 * loaded. Effects pass CanPlaySound and then take a source from FreeSource, while the panel sounds
 * go straight to mySource. Clips have to be loaded before the members hold anything to play.
 */
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"

namespace {

engine::AudioClipPtr Clip(std::string_view name) { return engine::AudioSource::LoadClip(AudioClipNames::ResourcePath(name)); }

// A clip that does not load is left out, so a group can be shorter than its table entry, or empty,
// but holds no null clips.
std::vector<engine::AudioClipPtr> Clips(std::string_view owner) {
    std::vector<engine::AudioClipPtr> out;
    for (const AudioClipEntry* entry : AudioClipNames::OwnedBy(owner)) {
        if (engine::AudioClipPtr clip = engine::AudioSource::LoadClip(entry->path)) out.push_back(std::move(clip));
    }
    return out;
}

// The empty test comes first because a range of 0 to 0 has no valid index. The pick draws on
// VisualRandom, so choosing a sound does not use up numbers the level's rules rely on.
engine::AudioClipPtr Pick(const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(VisualRandom::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

namespace {

// The catalogue by its names in the game's clip table: a single clip, or every clip a group owns.
struct CatalogueEntry {
    std::string_view name;
    // Pointers to members: a row sets one of the two and leaves the other null, which tells the
    // loops below whether to load one clip or a group.
    engine::AudioClipPtr BaseManager::*single = nullptr;
    std::vector<engine::AudioClipPtr> BaseManager::*group = nullptr;
};

// A clip member without a row here is neither loaded nor listed for preloading. The row order is
// also the order of CataloguePaths.
const CatalogueEntry CATALOGUE[] = {
    {"sfxButton", &BaseManager::sfxButton},
    {"sfxBomb", &BaseManager::sfxBomb},
    {"sfxMagic", &BaseManager::sfxMagic},
    {"sfxSwap", &BaseManager::sfxSwap},
    {"sfxTouched", &BaseManager::sfxTouched},
    {"sfxDrop", &BaseManager::sfxDrop},
    {"sfxReadyGo", &BaseManager::sfxReadyGo},
    {"sfxThrow", &BaseManager::sfxThrow},
    {"sfxVictory", nullptr, &BaseManager::sfxVictory},
    {"sfxFailed", &BaseManager::sfxFailed},
    {"sfxWitchLaughing", &BaseManager::sfxWitchLaughing},
    {"sfxCoins", &BaseManager::sfxCoins},
    {"sfxPeek", &BaseManager::sfxPeek},
    {"myPop", nullptr, &BaseManager::myPop},
    {"boostAdded", &BaseManager::boostAdded},
    {"coinAdded", &BaseManager::coinAdded},
    {"fullLife", &BaseManager::fullLife},
    {"birdFree", &BaseManager::birdFree},
    {"birdFlying", &BaseManager::birdFlying},
    {"birdReached", &BaseManager::birdReached},
    {"dragonEnter", &BaseManager::dragonEnter},
    {"dragonHit", &BaseManager::dragonHit},
    {"dragonDie", &BaseManager::dragonDie},
    {"tap", &BaseManager::tap},
    {"open", &BaseManager::open},
    {"close", &BaseManager::close},
};

}  // namespace

void BaseManager::LoadCatalogue() {
    for (const CatalogueEntry& entry : CATALOGUE) {
        // Both forms assign rather than append, so a second call replaces the clips and does not
        // double a group.
        if (entry.single != nullptr) this->*entry.single = Clip(entry.name);
        if (entry.group != nullptr) this->*entry.group = Clips(entry.name);
    }
}

std::vector<std::string> BaseManager::CataloguePaths() {
    std::vector<std::string> paths;
    for (const CatalogueEntry& entry : CATALOGUE) {
        if (entry.single != nullptr) paths.emplace_back(AudioClipNames::ResourcePath(entry.name));
        if (entry.group != nullptr) {
            for (const AudioClipEntry* owned : AudioClipNames::OwnedBy(entry.name)) paths.emplace_back(owned->path);
        }
    }
    return paths;
}

bool BaseManager::CanPlaySound() const {
    // The settings check must stay ahead of the next line, which goes through userSetting()
    // without a test of its own.
    if (IsDestroyRequested() || !mySource || !Zorv::ZorvSetting::HasUserSetting()) return false;
    return Zorv::ZorvSetting::Instance()->userSetting()->soundOn;
}

engine::AudioSource* BaseManager::FreeSource() {
    // Takes the first idle source and passes over entries whose object is gone. With three sources
    // all playing, a fourth is made and named "BaseManager.Audio.3".
    for (const engine::Ref<engine::AudioSource>& source : audioSources) {
        if (source && !source->isPlaying()) return source.get();
    }
    engine::GameObject* go =
        engine::GameObject::Create(POOL_NAME + std::to_string(audioSources.size()), transform());
    go->transform()->SetPosition(engine::Vec3{0.0f, 0.0f, 0.0f});
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(false);
    audioSources.emplace_back(source);
    return source;
}

void BaseManager::CreatePlayAudioObject(const engine::AudioClipPtr& aClip, float vol) {
    // Tested before the clip, so an empty clip is logged only while sound can play.
    if (!CanPlaySound()) return;
    if (!aClip) {
        ZorvLog::Error("Clip is null");
        return;
    }
    engine::AudioSource* source = FreeSource();
    source->SetClip(aClip);
    // Set on every play, because a reused source would otherwise keep the volume of its previous
    // clip.
    source->SetVolume(vol);
    source->Play();
}

engine::AudioClipPtr BaseManager::VictoryClip() const { return Pick(sfxVictory); }

engine::AudioClipPtr BaseManager::PopClip() const { return Pick(myPop); }

void BaseManager::PlaneOpen() {
    if (CanPlaySound()) mySource->PlayOneShot(open);
}

void BaseManager::PlaneOpenD(float delay) {
    // The sound setting is read when the delay ends, not when the call is made, so switching sound
    // off in between silences it.
    engine::Tween::DelayedCall(gameObject(), delay, [this] { PlaneOpen(); });
}

void BaseManager::PlaneClose() {
    if (CanPlaySound()) mySource->PlayOneShot(close);
}

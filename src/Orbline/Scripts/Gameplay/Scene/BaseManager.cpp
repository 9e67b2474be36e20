#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"

namespace {

engine::AudioClipPtr Clip(std::string_view name) { return engine::AudioSource::LoadClip(AudioClipNames::ResourcePath(name)); }

std::vector<engine::AudioClipPtr> Clips(std::string_view owner) {
    std::vector<engine::AudioClipPtr> out;
    for (const AudioClipEntry* entry : AudioClipNames::OwnedBy(owner)) {
        if (engine::AudioClipPtr clip = engine::AudioSource::LoadClip(entry->path)) out.push_back(std::move(clip));
    }
    return out;
}

engine::AudioClipPtr Pick(const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(VisualRandom::Range(0, static_cast<int>(clips.size())))];
}

}  // namespace

void BaseManager::LoadCatalogue() {
    sfxButton = Clip("sfxButton");
    sfxBomb = Clip("sfxBomb");
    sfxMagic = Clip("sfxMagic");
    sfxSwap = Clip("sfxSwap");
    sfxTouched = Clip("sfxTouched");
    sfxDrop = Clip("sfxDrop");
    sfxReadyGo = Clip("sfxReadyGo");
    sfxThrow = Clip("sfxThrow");
    sfxVictory = Clips("sfxVictory");
    sfxFailed = Clip("sfxFailed");
    sfxWitchLaughing = Clip("sfxWitchLaughing");
    sfxCoins = Clip("sfxCoins");
    sfxPeek = Clip("sfxPeek");
    myPop = Clips("myPop");
    boostAdded = Clip("boostAdded");
    coinAdded = Clip("coinAdded");
    fullLife = Clip("fullLife");
    birdFree = Clip("birdFree");
    birdFlying = Clip("birdFlying");
    birdReached = Clip("birdReached");
    dragonEnter = Clip("dragonEnter");
    dragonHit = Clip("dragonHit");
    dragonDie = Clip("dragonDie");
    tap = Clip("tap");
    open = Clip("open");
    close = Clip("close");
}

bool BaseManager::CanPlaySound() const {
    if (IsDestroyRequested() || !mySource || !Zorv::ZorvSetting::HasUserSetting()) return false;
    return Zorv::ZorvSetting::Instance()->userSetting()->soundOn;
}

engine::AudioSource* BaseManager::FreeSource() {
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
    if (!CanPlaySound()) return;
    if (!aClip) {
        ZorvLog::Error("Clip is null");
        return;
    }
    engine::AudioSource* source = FreeSource();
    source->SetClip(aClip);
    source->SetVolume(vol);
    source->Play();
}

engine::AudioClipPtr BaseManager::VictoryClip() const { return Pick(sfxVictory); }

engine::AudioClipPtr BaseManager::PopClip() const { return Pick(myPop); }

void BaseManager::PlaneOpen() {
    if (CanPlaySound()) mySource->PlayOneShot(open);
}

void BaseManager::PlaneOpenD(float delay) {
    engine::Tween::DelayedCall(gameObject(), delay, [this] { PlaneOpen(); });
}

void BaseManager::PlaneClose() {
    if (CanPlaySound()) mySource->PlayOneShot(close);
}

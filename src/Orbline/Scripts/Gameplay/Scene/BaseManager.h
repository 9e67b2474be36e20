#pragma once
// The sound-effect player every part of the game calls: a catalogue of short clips, each played once at a given
// volume on a pool of audio sources that grows only when every source is busy, and the panel open and close
// sounds on its own source. Nothing plays while the player has switched sound off. Music is BgMusicManager's.
//
//     if (BaseManager* sfx = BaseManager::GetInstance()) sfx->CreatePlayAudioObject(sfx->sfxThrow, 0.5f);
#include <memory>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Ref.h"

class BaseManager : public Zorv::ZorvSingletonSafe<BaseManager> {
public:
    /// Name of the pooled sources: this prefix and the number of sources already in the pool.
    static constexpr const char* POOL_NAME = "BaseManager.Audio.";

    /// The panel sounds' source (the manager's own object).
    engine::Ref<ZorvAudioSource> mySource;

    // The catalogue (scene settings; LoadCatalogue fills every one from the game's clip table).
    engine::AudioClipPtr sfxButton;
    engine::AudioClipPtr sfxBomb;
    engine::AudioClipPtr sfxMagic;
    engine::AudioClipPtr sfxSwap;
    engine::AudioClipPtr sfxTouched;
    engine::AudioClipPtr sfxDrop;
    engine::AudioClipPtr sfxReadyGo;
    engine::AudioClipPtr sfxThrow;
    std::vector<engine::AudioClipPtr> sfxVictory;
    engine::AudioClipPtr sfxFailed;
    engine::AudioClipPtr sfxWitchLaughing;
    engine::AudioClipPtr sfxCoins;
    engine::AudioClipPtr sfxPeek;
    /// The pop of a remaining shot at the victory; several pitches, one picked each time (PopClip).
    std::vector<engine::AudioClipPtr> myPop;
    engine::AudioClipPtr boostAdded;
    engine::AudioClipPtr coinAdded;
    engine::AudioClipPtr fullLife;
    engine::AudioClipPtr birdFree;
    engine::AudioClipPtr birdFlying;
    engine::AudioClipPtr birdReached;
    engine::AudioClipPtr dragonEnter;
    engine::AudioClipPtr dragonHit;
    engine::AudioClipPtr dragonDie;
    engine::AudioClipPtr tap;
    engine::AudioClipPtr open;
    engine::AudioClipPtr close;

    /// The pooled sources, in creation order; never shrinks.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;

    /// The scene's instance (the same as Instance()).
    static BaseManager* GetInstance() { return Instance(); }

    /// Loads every catalogue clip by its name in the game's clip table.
    void LoadCatalogue();
    /// The resource names LoadCatalogue loads, in its order (the map loads them ahead of the first level).
    static std::vector<std::string> CataloguePaths();
    /// The manager exists, has its panel source, the user settings exist and sound is on.
    bool CanPlaySound() const;
    /// Plays `aClip` once at volume 1.
    void CreatePlayAudioObject(const engine::AudioClipPtr& aClip) { CreatePlayAudioObject(aClip, 1.0f); }
    /// Plays `aClip` once at `vol` (0..1) on the first idle pooled source, making one when all are busy.
    /// An empty clip is logged ("Clip is null").
    void CreatePlayAudioObject(const engine::AudioClipPtr& aClip, float vol);
    /// One of the victory clips, picked at random (empty when there are none).
    engine::AudioClipPtr VictoryClip() const;
    /// One of the pop clips, picked at random (empty when there are none).
    engine::AudioClipPtr PopClip() const;

    void PlaneOpen();
    /// PlaneOpen after `delay` seconds (a delayed call of the manager's object).
    void PlaneOpenD(float delay);
    void PlaneClose();
    /// Does nothing.
    void Tap() {}

private:
    engine::AudioSource* FreeSource();
};

/*
 * Cross-fades tracks between two looping players. Play() picks the idle player, starts the old
 * one's fade-out and stores the rest in pending_; a delayed call then runs Switch(), which starts
 * the clip and its fade-in. `toggle`, prevClip, pending_ and the three tween ids are the shared
 * state, and a new request or a mute has to go through Clear() so that no earlier step fires late.
 * Scene loads, the music setting and Mute/UnMute all act on the player that current() names.
 */
#include "Scripts/Music/BgMusicManager.h"

#include "Scripts/Audio/AudioClipNames.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/UI/Resources/ResourceLoader.h"
#include "ZorvLib/Lib/UI/Widgets/ChristmasSeason.h"
#include "engine/components/Tween.h"
#include "Scripts/Music/AudioSourceOutput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"

namespace {

engine::AudioClipPtr LoadNamedClip(std::string_view name) {
    return engine::AudioSource::LoadClip(AudioClipNames::ResourcePath(name));
}

// The output goes on before the ZorvAudioSource, as that one looks for its output when it is
// created.
ZorvAudioSource* CreatePlayer(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* output = go->AddComponent<AudioSourceOutput>();
    output->SetLoop(true);
    auto* player = go->AddComponent<ZorvAudioSource>();
    player->binding = ZorvAudioSource::SettingBinding::MUSIC;
    player->SetSource(output);
    return player;
}

}  // namespace

BgMusicManager* BgMusicManager::Create() {
    if (HasInstance()) return nullptr;
    engine::GameObject* go = engine::GameObject::Create("BgMusicManager", nullptr, false);
    auto* manager = go->AddComponent<BgMusicManager>();
    manager->s1 = CreatePlayer("Music1", go->transform());
    manager->s2 = CreatePlayer("Music2", go->transform());
    manager->menuMusic = LoadNamedClip("Menu");
    manager->mapMusic = LoadNamedClip("Map");
    for (const AudioClipEntry* entry : AudioClipNames::OwnedBy("winClips")) {
        manager->winClips.push_back(LoadNamedClip(entry->name));
    }
    // Activated last, so that both players and the clips are in place before the manager's object
    // goes live.
    go->SetActive(true);
    return manager;
}

void BgMusicManager::Awake() {
    ZorvSingletonSafe::Awake();
    // A second manager has just asked for its own end: it must not follow scene loads.
    if (gameObject()->IsDestroyRequested()) return;
    // Registered under `this`, the key OnDestroy hands to Remove, so a later scene load cannot
    // call into a destroyed manager.
    engine::SceneManager::sceneLoaded.Add(this, [this](int index) { OnSceneLoaded(index); });
}

void BgMusicManager::OnDestroy() {
    engine::SceneManager::sceneLoaded.Remove(this);
    Clear();
}

void BgMusicManager::OnSceneLoaded(int) {
    // The active scene decides, not the loaded index; scenes other than these two leave the
    // current track running.
    const int active = engine::SceneManager::ActiveSceneIndex();
    if (active == HOME_SCENE) {
        PlayMenuClip();
    } else if (active == MAP_SCENE) {
        PlayMapClip();
    }
}

bool BgMusicManager::MusicOn() {
    return Zorv::ZorvSetting::HasUserSetting() && Zorv::ZorvSetting::Instance()->userSetting()->musicOn;
}

void BgMusicManager::PlayMenuClip() {
    if (ChristmasSeason::IsOn()) {
        PlayChristmasClip();
        return;
    }
    Play(menuMusic, MENU_TRACK.maxVolume, MENU_TRACK.time, MENU_TRACK.pitch);
}

void BgMusicManager::PlayMapClip() {
    if (ChristmasSeason::IsOn()) {
        PlayChristmasClip();
        return;
    }
    Play(mapMusic, MAP_TRACK.maxVolume, MAP_TRACK.time, MAP_TRACK.pitch);
}

void BgMusicManager::PlayChristmasClip() {
    ResourceLoader* cache = ResourceLoader::Instance();
    // Without a cache the request is dropped and the present track goes on.
    if (cache == nullptr) return;
    engine::AudioClipPtr clip = cache->GetAudio(std::string(AudioClipNames::ResourcePath(CHRISTMAS_CLIP)), true);
    Play(clip, CHRISTMAS_TRACK.maxVolume, CHRISTMAS_TRACK.time, CHRISTMAS_TRACK.pitch);
}

void BgMusicManager::PlayGameClip(const engine::AudioClipPtr& clip) {
    if (!clip) {
        ZorvLog::Error("Asking me to play null game clip");
        return;
    }
    Play(clip, GAME_TRACK.maxVolume, GAME_TRACK.time, GAME_TRACK.pitch);
}

void BgMusicManager::PlayWinClip() {
    std::vector<engine::AudioClipPtr> present;
    // Clips that failed to load are left out first, so the random index can only land on a
    // playable one.
    for (const engine::AudioClipPtr& clip : winClips) {
        if (clip) present.push_back(clip);
    }
    if (present.empty()) {
        ZorvLog::Warn("BgMusicManager: no win clip to play");
        return;
    }
    const engine::AudioClipPtr& clip = present[engine::Random::Range(0, static_cast<int>(present.size()))];
    Play(clip, WIN_TRACK.maxVolume, WIN_TRACK.time, WIN_TRACK.pitch);
}

void BgMusicManager::Play(const engine::AudioClipPtr& clip, float maxVol, float time, float pitch) {
    // prevClip is null while a switch is pending, so a request in that gap is taken and replaces
    // the pending one.
    if (IsDestroyRequested() || !clip || clip == prevClip) return;

    if (!MusicOn()) {
        // A switch still pending would otherwise start its own track later; the new one waits on the current player.
        Clear();
        prevClip = clip;
        currentMaxVol_ = maxVol;
        // `toggle` stays as it is here: the track waits on the current player, where
        // MusicSettingChanged(true) starts it.
        if (ZorvAudioSource* player = current()) {
            player->SetClip(clip);
            player->SetVolume(maxVol);
            player->SetPitch(pitch);
        }
        return;
    }

    prevClip = nullptr;
    Clear();

    // With `toggle` false s2 is current, so s1 takes the new track; flipping `toggle` then makes
    // current() answer s1, even before the switch happens.
    engine::Ref<ZorvAudioSource> newPlayer = toggle ? s2 : s1;
    engine::Ref<ZorvAudioSource> oldPlayer = toggle ? s1 : s2;
    toggle = !toggle;

    if (newPlayer) newPlayer->SetPitch(pitch);
    // Fading from the volume it has now avoids a jump when an earlier fade was cut short.
    if (oldPlayer) volDownTween = TweenVol(oldPlayer, oldPlayer->volume(), 0.0f, time * FADE_OUT_SHARE);

    currentMaxVol_ = maxVol;
    // For the menu track (3 s, volume 0.7) the old player fades for 2.1 s, the switch comes after
    // 0.75 s and the rise takes 2.4 s, ending at 3.15 s.
    pending_ = PendingSwitch{newPlayer, clip, maxVol, time * FADE_IN_SHARE};
    engine::Ref<BgMusicManager> self = this;
    delayTween = engine::Tween::DelayedCall(
        gameObject(), time * SWITCH_SHARE,
        [self] {
            if (self) self->Switch();
        },
        useEstimatedTime);
}

void BgMusicManager::Switch() {
    delayTween.reset();
    if (!pending_) return;
    // Copied before the reset, since the values are still needed once pending_ is empty.
    PendingSwitch next = *pending_;
    pending_.reset();
    prevClip = next.clip;
    if (!next.player) return;
    next.player->SetClip(next.clip);
    next.player->Play();
    volUpTween = TweenVol(next.player, 0.0f, next.maxVol, next.fadeInSeconds);
}

void BgMusicManager::ParkPending() {
    if (!pending_) return;
    PendingSwitch parked = *pending_;
    pending_.reset();
    prevClip = parked.clip;
    if (parked.player) {
        parked.player->SetClip(parked.clip);
        parked.player->SetVolume(parked.maxVol);
    }
}

void BgMusicManager::Mute() {
    if (s1) s1->Stop();
    if (s2) s2->Stop();
    // Nothing may start while the advertisement is up; the track that was on its way waits on its player instead.
    ParkPending();
    // Read before Clear(), which empties the id. ParkPending() likewise has to come first, because
    // Clear() drops pending_.
    const bool wasFadingIn = volUpTween.has_value() && engine::Tween::IsTweening(*volUpTween);
    Clear();
    if (wasFadingIn) {
        // A fade-in cut at, say, 0.3 would leave the track that quiet after UnMute(), which starts
        // no new fade; the full volume is put back instead.
        if (ZorvAudioSource* player = current()) player->SetVolume(currentMaxVol_);
    }
}

void BgMusicManager::UnMute() { MusicSettingChanged(MusicOn()); }

void BgMusicManager::MusicSettingChanged(bool on) {
    if (s1) s1->Stop();
    if (s2) s2->Stop();
    if (!on) return;
    // Only the current player is started again; the other, perhaps caught in its fade-out, stays
    // stopped.
    if (ZorvAudioSource* player = current()) player->Play();
}

void BgMusicManager::Clear() {
    for (std::optional<int>* id : {&volUpTween, &volDownTween, &delayTween}) {
        // Volumes are not set here; a caller that needs a certain level after a cancelled fade
        // sets it, as Mute() does.
        if (*id) engine::Tween::Cancel(**id);
        id->reset();
    }
    pending_.reset();
}

int BgMusicManager::TweenVol(const engine::Ref<ZorvAudioSource>& player, float from, float to, float time) {
    if (player) player->SetVolume(from);
    // The tween holds its own Ref, so it turns into a no-op if the player goes before the fade
    // ends.
    engine::Ref<ZorvAudioSource> target = player;
    return engine::Tween::Value(gameObject(), from, to, time,
                                [target](float v) {
                                    if (target) target->SetVolume(v);
                                })
        .Unscaled(useEstimatedTime);
}

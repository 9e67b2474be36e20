#pragma once
// The background music: the menu track on the home screen, the map track on the level map, a level theme's track in
// the game and a short jingle after a won level. Every change of track is a cross-fade between two players: the old
// one fades to silence over 0.7 x the fade time (it keeps running, silent), the new one takes the track after
// 0.25 x and rises to the track's volume over 0.8 x. Asking again for the track that plays changes nothing.
//
// The players are ZorvAudioSources bound to the music setting, so with music off nothing sounds: Play then only
// parks the track on the current player, and switching music on (MusicSettingChanged) plays it. An advertisement
// mutes the music (Mute) and gives it back (UnMute). Fades and the switch delay run on real time by default, so a
// paused game does not freeze the music.
//
// Placed once (the first scene that has it keeps it across scenes); it follows scene loads by itself: the home scene
// plays the menu track, the map the map track.
#include <functional>
#include <optional>
#include <vector>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Helper/ZorvAudioSource.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Ref.h"

class BgMusicManager : public Zorv::ZorvSingletonSafe<BgMusicManager> {
public:
    /// One row of the track table: the track's full volume, its cross-fade time in seconds and its pitch.
    struct Track {
        float maxVolume;
        float time;
        float pitch;
    };
    static constexpr Track MENU_TRACK{0.7f, 3.0f, 1.0f};
    static constexpr Track MAP_TRACK{0.6f, 3.0f, 1.0f};
    static constexpr Track CHRISTMAS_TRACK{0.75f, 3.0f, 1.0f};
    static constexpr Track GAME_TRACK{0.5f, 3.0f, 1.0f};
    static constexpr Track WIN_TRACK{0.7f, 1.0f, 0.83f};

    /// Shares of the cross-fade time: the old player's fade-out, the delay before the switch, the new player's fade-in.
    static constexpr float FADE_OUT_SHARE = 0.7f;
    static constexpr float SWITCH_SHARE = 0.25f;
    static constexpr float FADE_IN_SHARE = 0.8f;

    /// The clip name of the Christmas track (through AudioClipNames::ResourcePath).
    static constexpr const char* CHRISTMAS_CLIP = "Xmas";
    /// Scenes whose load picks a track.
    static constexpr int HOME_SCENE = 3;
    static constexpr int MAP_SCENE = 4;

    engine::AudioClipPtr menuMusic;
    engine::AudioClipPtr mapMusic;
    std::vector<engine::AudioClipPtr> winClips;
    /// The two players.
    engine::Ref<ZorvAudioSource> s1;
    engine::Ref<ZorvAudioSource> s2;
    /// Which player is current: true s1, false s2.
    bool toggle = false;
    /// Fades and the switch delay on real time.
    bool useEstimatedTime = true;
    /// The clip last asked for; none while a switch is pending.
    engine::AudioClipPtr prevClip;
    std::optional<int> volUpTween;
    std::optional<int> volDownTween;
    std::optional<int> delayTween;

    void PlayMenuClip();
    void PlayMapClip();
    /// The "Xmas" clip through the resource cache.
    void PlayChristmasClip();
    /// A level theme's track; an empty clip is logged and changes nothing.
    void PlayGameClip(const engine::AudioClipPtr& clip);
    /// A random win jingle.
    void PlayWinClip();
    /// Cross-fades to `clip` (see the header comment).
    void Play(const engine::AudioClipPtr& clip, float maxVol, float time, float pitch);
    /// Stops both players at once and cancels a pending switch and fade-in; the pending track stays on its player.
    void Mute();
    /// MusicSettingChanged with the player's music setting.
    void UnMute();
    /// Stops both players; with `on`, plays the current player again at its clip and volume.
    void MusicSettingChanged(bool on);
    /// Cancels the fade-in, the fade-out and the switch delay.
    void Clear();
    /// Sets `player`'s volume to `from` and tweens it to `to` over `time`; answers the tween's id.
    int TweenVol(const engine::Ref<ZorvAudioSource>& player, float from, float to, float time);

    /// A manager on a new root object with two looping engine players bound to the music setting, the menu and map
    /// tracks and the win jingles of the clip table. Refused (null) when a manager exists already.
    static BgMusicManager* Create();

    /// The current player (s1 when `toggle`, else s2).
    ZorvAudioSource* current() const { return toggle ? s1.get() : s2.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// What a pending switch will put on its player.
    struct PendingSwitch {
        engine::Ref<ZorvAudioSource> player;
        engine::AudioClipPtr clip;
        float maxVol = 1.0f;
        float fadeInSeconds = 0.0f;
    };

    void OnSceneLoaded(int index);
    void Switch();
    /// Puts a pending switch's track on its player without playing it.
    void ParkPending();
    static bool MusicOn();

    std::optional<PendingSwitch> pending_;
    /// The full volume of the track the current player has or is about to get.
    float currentMaxVol_ = 1.0f;
};

// Background music: cross-fades between the two players with their timings, the track table, the music switch, the
// advertisement mute and the scene loads that pick the menu and map tracks.
#include <gtest/gtest.h>

#include "ScreensTestSupport.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/Music/PlayAudioOnStart.h"
#include "Scripts/Music/PlayPlaneSound.h"
#include "ZorvLib/Lib/UI/Widgets/ChristmasSeason.h"
#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace screens_test {
namespace {

// Runs a real BgMusicManager over two FakeOutput recorders, so a test can read which clip each
// player was given, how often it was played and at what volume. Time moves only when a test steps
// the Host, so each check sits at a chosen point of a fade. The tests know which player to look at
// because the first track lands on s1 and each cross-fade moves to the other one.
class MusicTest : public ScreensTest {
protected:
    // The manager's object is created inactive and switched on last, so both player slots and the
    // clips are in place before the manager goes live.
    MusicTest() {
        engine::GameObject* go = engine::GameObject::Create("BgMusicManager", nullptr, false);
        manager = go->AddComponent<BgMusicManager>();
        out1 = AddPlayer(go, "Music1", manager->s1);
        out2 = AddPlayer(go, "Music2", manager->s2);
        // Short effect files stand in for the tracks: what matters is which clip goes where, and when.
        manager->menuMusic = engine::AudioSource::LoadClip("Sounds/tap");
        manager->mapMusic = engine::AudioSource::LoadClip("Sounds/open");
        manager->winClips = {engine::AudioSource::LoadClip("Sounds/close")};
        go->SetActive(true);
    }
    // Both are static and would outlive the test: a season hook left set would change the menu and
    // map tracks of the next test, and registered scenes would still be there.
    ~MusicTest() override {
        ChristmasSeason::isOn = nullptr;
        engine::SceneRegistry::Clear();
    }

    // Builds one player as a child of the manager's object and stores it in the given manager
    // slot. The returned recorder belongs to that child object, so the pointer is good only as
    // long as the object lives.
    static FakeOutput* AddPlayer(engine::GameObject* parent, const char* name, engine::Ref<ZorvAudioSource>& slot) {
        engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
        auto* out = go->AddComponent<FakeOutput>();
        auto* player = go->AddComponent<ZorvAudioSource>();
        player->binding = ZorvAudioSource::SettingBinding::MUSIC;
        player->SetSource(out);
        slot = player;
        return out;
    }

    /// Plays the menu track and lets its cross-fade end: s1 holds it at full volume.
    void SettleOnMenu() {
        // The fade-in ends at 0.25 + 0.8 = 1.05 of the track time, so stepping 1.2 of it leaves a
        // margin. The helper needs a fresh manager, whose first track goes to s1.
        manager->PlayMenuClip();
        StepFor(BgMusicManager::MENU_TRACK.time * 1.2);
        ASSERT_EQ(out1->clipValue, manager->menuMusic);
        ASSERT_FLOAT_EQ(out1->volumeValue, BgMusicManager::MENU_TRACK.maxVolume);
    }

    engine::Ref<BgMusicManager> manager;
    // Plain pointers to components of the manager's child objects; they must not be used once a
    // test has destroyed the manager's object.
    FakeOutput* out1 = nullptr;
    FakeOutput* out2 = nullptr;
};

TEST_F(MusicTest, ACrossFadeFadesTheOldPlayerOutSwitchesAtAQuarterAndRisesOverFourFifths) {
    SettleOnMenu();
    const double start = Now();
    const float t = BgMusicManager::MAP_TRACK.time;
    manager->PlayMapClip();
    // The current player changes at the call itself, a quarter of the track time before the new
    // clip reaches it.
    EXPECT_EQ(manager->current(), manager->s2.get());

    // Before the switch the new player has no track; the old one is already fading.
    StepTo(start + 0.25 * t - 0.05);
    EXPECT_EQ(out2->clipValue, nullptr);
    EXPECT_EQ(out2->plays, 0);
    EXPECT_LT(out1->volumeValue, BgMusicManager::MENU_TRACK.maxVolume);

    // The checks stand 0.05 s, three frames, on either side of each expected moment, so frame
    // rounding cannot tip them.
    StepTo(start + 0.25 * t + 0.05);
    EXPECT_EQ(out2->clipValue, manager->mapMusic);
    EXPECT_EQ(out2->plays, 1);
    EXPECT_EQ(manager->prevClip, manager->mapMusic);

    // The fade-out is linear over 0.7 t: half way it is at half the volume, at its end silent but not stopped.
    StepTo(start + 0.35 * t);
    // StepTo stops on the first frame at or past the target, so the volume may already be a little
    // under half; the tolerance covers that.
    EXPECT_NEAR(out1->volumeValue, BgMusicManager::MENU_TRACK.maxVolume * 0.5f, 0.03f);
    StepTo(start + 0.7 * t - 0.05);
    EXPECT_GT(out1->volumeValue, 0.0f);
    StepTo(start + 0.7 * t + 0.05);
    EXPECT_FLOAT_EQ(out1->volumeValue, 0.0f);
    EXPECT_EQ(out1->stops, 0);

    // The fade-in runs from the switch over 0.8 t: full volume at 1.05 t.
    StepTo(start + 1.05 * t - 0.05);
    EXPECT_LT(out2->volumeValue, BgMusicManager::MAP_TRACK.maxVolume);
    StepTo(start + 1.05 * t + 0.05);
    EXPECT_FLOAT_EQ(out2->volumeValue, BgMusicManager::MAP_TRACK.maxVolume);
}

// The cases run one after another on the same manager, so each track starts as a cross-fade from
// the one before it, except the first.
TEST_F(MusicTest, EachTrackHasItsVolumeTimeAndPitch) {
    struct Case {
        const char* what;
        std::function<void(BgMusicManager&)> play;
        BgMusicManager::Track track;
    };
    // A clip that no other case uses: a request for the clip already playing is ignored, so two
    // neighbouring cases with the same clip would start nothing. It is declared before the table
    // because the game case captures it by reference.
    const engine::AudioClipPtr levelTrack = engine::AudioSource::LoadClip("Sounds/sfxBomb");
    const Case cases[] = {
        {"menu", [](BgMusicManager& m) { m.PlayMenuClip(); }, BgMusicManager::MENU_TRACK},
        {"map", [](BgMusicManager& m) { m.PlayMapClip(); }, BgMusicManager::MAP_TRACK},
        {"game", [&](BgMusicManager& m) { m.PlayGameClip(levelTrack); }, BgMusicManager::GAME_TRACK},
        {"win", [](BgMusicManager& m) { m.PlayWinClip(); }, BgMusicManager::WIN_TRACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.play(*manager);
        // Read after the call, when current() already names the player that takes the new track.
        FakeOutput* fresh = manager->current() == manager->s1.get() ? out1 : out2;
        const double start = Now();
        // 1.1 of the track time is just past the end of the fade-in at 1.05, and also past the old
        // player's fade-out at 0.7, so the next case starts from a settled state.
        StepTo(start + c.track.time * 1.1);
        EXPECT_FLOAT_EQ(fresh->volumeValue, c.track.maxVolume);
        EXPECT_FLOAT_EQ(fresh->pitchValue, c.track.pitch);
        EXPECT_EQ(fresh->plays > 0, true);
    }
}

// An unchanged toggle shows that no player change was even scheduled, and the 3.5 s wait would
// bring out a late switch.
TEST_F(MusicTest, AskingForThePlayingTrackAgainChangesNothing) {
    SettleOnMenu();
    const bool toggle = manager->toggle;
    manager->PlayMenuClip();
    StepFor(3.5);
    EXPECT_EQ(manager->toggle, toggle);
    EXPECT_EQ(out1->plays, 1);
    EXPECT_EQ(out2->plays, 0);
    EXPECT_FLOAT_EQ(out1->volumeValue, BgMusicManager::MENU_TRACK.maxVolume);
}

// The menu plays on s1 and the map request moves to s2 with its switch still pending. The second
// request moves back to s1, so the win clip lands on out1 and the map switch must be dropped. If
// it were not, out2 would start the map track beside the win track.
TEST_F(MusicTest, ASecondTrackWithinTheSwitchDelayIsTheOnlyOneThatStarts) {
    SettleOnMenu();
    manager->PlayMapClip();
    StepFor(0.3);
    const engine::AudioClipPtr win = manager->winClips.front();
    manager->Play(win, 0.7f, 1.0f, 0.83f);
    StepFor(3.5);
    EXPECT_EQ(out2->plays, 0);
    EXPECT_NE(out2->clipValue, manager->mapMusic);
    EXPECT_EQ(out1->clipValue, win);
    EXPECT_EQ(manager->prevClip, win);
}

// With music off a request does not change players: the clip is only placed on the current one,
// here still s1.
TEST_F(MusicTest, WithMusicOffATrackWaitsOnTheCurrentPlayerAndSwitchingOnPlaysIt) {
    SettleOnMenu();
    UserSetting().musicOn = false;
    manager->MusicSettingChanged(false);
    manager->PlayMapClip();
    StepFor(3.5);
    EXPECT_EQ(out1->clipValue, manager->mapMusic);
    EXPECT_FALSE(out1->playing);
    EXPECT_FALSE(out2->playing);

    UserSetting().musicOn = true;
    manager->MusicSettingChanged(true);
    EXPECT_TRUE(out1->playing);
    EXPECT_EQ(out1->clipValue, manager->mapMusic);
    // No frame is stepped after the switch is turned on, so the track must start at its full
    // volume at once, without a fade-in.
    EXPECT_FLOAT_EQ(out1->volumeValue, BgMusicManager::MAP_TRACK.maxVolume);
    EXPECT_FALSE(out2->playing);
}

// Here the map request has already moved the current player to s2 before the music goes off, so
// the level clip is parked on out2, not on out1 as in the test above.
TEST_F(MusicTest, PlayWithMusicOffDropsAPendingSwitch) {
    SettleOnMenu();
    manager->PlayMapClip();  // switch pending on s2
    StepFor(0.2);
    UserSetting().musicOn = false;
    manager->MusicSettingChanged(false);
    const engine::AudioClipPtr level = engine::AudioSource::LoadClip("Sounds/sfxBomb");
    manager->PlayGameClip(level);
    StepFor(3.5);
    // The map switch never ran: the level track is the one parked, on the player the switch was for.
    EXPECT_EQ(out2->plays, 0);
    EXPECT_EQ(out2->clipValue, level);
    EXPECT_EQ(manager->prevClip, level);

    UserSetting().musicOn = true;
    manager->MusicSettingChanged(true);
    EXPECT_TRUE(out2->playing);
    EXPECT_EQ(out2->clipValue, level);
}

// The mute comes 0.2 s into the cross-fade, before the switch. The pending switch must not start
// anything while muted, yet the manager has to remember the map track, because UnMute() starts it
// on s2 at full volume without stepping a frame.
TEST_F(MusicTest, MuteDuringACrossFadeStopsBothAndStartsNothingUntilUnMute) {
    SettleOnMenu();
    manager->PlayMapClip();
    StepFor(0.2);
    manager->Mute();
    EXPECT_FALSE(out1->playing);
    EXPECT_FALSE(out2->playing);
    StepFor(3.5);
    EXPECT_FALSE(out1->playing);
    EXPECT_FALSE(out2->playing);
    EXPECT_EQ(out2->plays, 0);

    manager->UnMute();
    EXPECT_TRUE(out2->playing);
    EXPECT_EQ(out2->clipValue, manager->mapMusic);
    EXPECT_FLOAT_EQ(out2->volumeValue, BgMusicManager::MAP_TRACK.maxVolume);
    // The same track asked again after the advertisement is already the one playing.
    manager->PlayMapClip();
    StepFor(1.0);
    // The single play is the one made by UnMute(); the repeated request adds none.
    EXPECT_EQ(out2->plays, 1);
}

// The mute cuts the fade-in short, and the volume must not stay at the value it had reached.
TEST_F(MusicTest, MuteDuringAFadeInLeavesTheTrackAtItsVolume) {
    SettleOnMenu();
    manager->PlayMapClip();
    StepFor(1.2);  // switched, fading in
    ASSERT_TRUE(out2->playing);
    manager->Mute();
    StepFor(3.0);
    EXPECT_FALSE(out2->playing);
    // The record is written without calling MusicSettingChanged(), so it is UnMute() itself that
    // has to look at the music setting: the first call stays silent, the second one plays.
    UserSetting().musicOn = false;
    manager->UnMute();
    EXPECT_FALSE(out2->playing);
    UserSetting().musicOn = true;
    manager->UnMute();
    EXPECT_TRUE(out2->playing);
    EXPECT_FLOAT_EQ(out2->volumeValue, BgMusicManager::MAP_TRACK.maxVolume);
}

// A null clip leaves one error in the log and keeps prevClip, so the menu track still counts as
// the one playing.
TEST_F(MusicTest, AnEmptyGameClipIsLoggedAndIgnored) {
    SettleOnMenu();
    manager->PlayGameClip(nullptr);
    StepFor(1.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Asking me to play null game clip"), 1);
    EXPECT_EQ(manager->prevClip, manager->menuMusic);
    EXPECT_EQ(out2->plays, 0);
}

// The hook is asked when a track is requested, so setting it before PlayMenuClip() is enough; the
// fixture's destructor clears it.
TEST_F(MusicTest, TheChristmasSeasonPlaysTheXmasTrackOnHomeAndMap) {
    ChristmasSeason::isOn = [] { return true; };
    manager->PlayMenuClip();
    StepFor(3.5);
    ASSERT_NE(out1->clipValue, nullptr);
    EXPECT_NE(out1->clipValue->Name().find("Music/Xmas"), std::string::npos);
    EXPECT_FLOAT_EQ(out1->volumeValue, BgMusicManager::CHRISTMAS_TRACK.maxVolume);
    // The map asks for the same cached clip: it goes on playing.
    manager->PlayMapClip();
    StepFor(3.5);
    EXPECT_EQ(out2->plays, 0);
}

// No test line asks for a track here: the manager reacts to the scene loads, taking the menu track
// for index 3 and the map track for index 4. The scenes themselves are empty.
TEST_F(MusicTest, SceneLoadsCrossFadeBetweenTheMapAndHomeTracks) {
    for (int index : {3, 4}) engine::SceneRegistry::Register(index, "Scene" + std::to_string(index), [] {});
    engine::SceneManager::LoadScene(3);
    StepFor(3.5);
    EXPECT_EQ(out1->clipValue, manager->menuMusic);
    EXPECT_TRUE(out1->playing);

    engine::SceneManager::LoadScene(4);
    StepFor(3.5);
    EXPECT_EQ(out2->clipValue, manager->mapMusic);
    EXPECT_TRUE(out2->playing);
    EXPECT_FLOAT_EQ(out1->volumeValue, 0.0f);

    engine::SceneManager::LoadScene(3);
    StepFor(3.5);
    EXPECT_EQ(out1->clipValue, manager->menuMusic);
    EXPECT_FLOAT_EQ(out1->volumeValue, BgMusicManager::MENU_TRACK.maxVolume);
    // One play for the first home load and one for the return from the map.
    EXPECT_EQ(out1->plays, 2);

    // The home scene again: the menu track goes on, not restarted.
    engine::SceneManager::LoadScene(3);
    StepFor(3.5);
    EXPECT_EQ(out1->plays, 2);
    // The manager's object must have outlived all four scene loads.
    ASSERT_TRUE(manager);
}

// A frame is stepped before counting, so a removal that waits for the end of the frame has
// happened by then.
TEST_F(MusicTest, ASecondManagerRemovesItselfAndDoesNotFollowScenes) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->AddComponent<BgMusicManager>();
    host.Step();
    EXPECT_EQ(engine::FindObjectsOfType<BgMusicManager>().size(), 1u);
    EXPECT_EQ(BgMusicManager::Instance(), manager.get());
}

// The fixture's own manager has to go first, because Create() returns null while one exists, as
// the last check shows. From here on out1 and out2 are no longer valid.
TEST_F(MusicTest, TheGameManagerLoadsItsTracksFromTheClipTable) {
    manager->gameObject()->SetActive(false);
    engine::Object::DestroyImmediate(manager->gameObject());
    BgMusicManager* made = BgMusicManager::Create();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->menuMusic, nullptr);
    EXPECT_NE(made->menuMusic->Name().find("Music/Menu"), std::string::npos);
    EXPECT_NE(made->mapMusic->Name().find("Music/Map"), std::string::npos);
    EXPECT_EQ(made->winClips.size(), 3u);
    EXPECT_TRUE(made->gameObject()->persistent());
    EXPECT_EQ(BgMusicManager::Create(), nullptr);
}

// ---- the two small sound components --------------------------------------------------------------------------

class SoundComponentTest : public ScreensTest {};

// With a delay of 0.5 s the source is silent at 0.4 s and, if sound is on, playing at 0.6 s but
// still below 0.8, as the 1 s fade has only begun. At 1.7 s the fade, due to end at 1.5 s, has
// reached the volume the source was given.
TEST_F(SoundComponentTest, PlayAudioOnStartWaitsItsDelayAndAsksTheSoundSwitch) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        Settings(true, soundOn);
        engine::GameObject* go = engine::GameObject::Create("Speaker", nullptr, false);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetClip("Sounds/tap");
        // Looping keeps a short clip from ending before the checks.
        source->SetLoop(true);
        source->SetVolume(0.8f);
        auto* starter = go->AddComponent<PlayAudioOnStart>();
        starter->delay = 0.5f;
        starter->fadeTime = 1.0f;
        go->SetActive(true);
        StepFor(0.4);
        EXPECT_FALSE(source->isPlaying());
        StepFor(0.2);
        EXPECT_EQ(source->isPlaying(), soundOn);
        if (soundOn) {
            EXPECT_LT(source->volume(), 0.8f);
            StepFor(1.1);
            EXPECT_FLOAT_EQ(source->volume(), 0.8f);
        }
        // The first pass's speaker is removed, and a frame stepped, before the second pass builds
        // its own.
        engine::Object::Destroy(go);
        host.Step();
    }
}

// The object is switched off 0.2 s into the delay, then on and off again within one frame. The
// last wait of 1 s outlasts both 0.5 s delays, so a start left over from either activation would
// be heard.
TEST_F(SoundComponentTest, PlayAudioOnStartDisabledBeforeItsDelayStaysSilent) {
    engine::GameObject* go = engine::GameObject::Create("Speaker", nullptr, false);
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetClip("Sounds/tap");
    go->AddComponent<PlayAudioOnStart>()->delay = 0.5f;
    go->SetActive(true);
    StepFor(0.2);
    go->SetActive(false);
    go->SetActive(true);
    go->SetActive(false);
    StepFor(1.0);
    EXPECT_FALSE(source->isPlaying());
}

// Closing after 0.05 s must silence the close sound as well as the open one. After 0.2 s open,
// both are due, and the close sound comes in the same call that switches the panel off.
TEST_F(SoundComponentTest, APanelClosedWithinATenthOfASecondMakesNoSound) {
    int opens = 0;
    int closes = 0;
    PlayPlaneSound::planeOpen = [&] { ++opens; };
    PlayPlaneSound::planeClose = [&] { ++closes; };
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->AddComponent<PlayPlaneSound>();
    StepFor(0.05);
    panel->SetActive(false);
    StepFor(0.2);
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(closes, 0);

    panel->SetActive(true);
    StepFor(0.2);
    panel->SetActive(false);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
    // The hooks are static and hold references to this test's counters, so they must be cleared
    // before the counters go out of scope.
    PlayPlaneSound::planeOpen = nullptr;
    PlayPlaneSound::planeClose = nullptr;
}

}  // namespace
}  // namespace screens_test

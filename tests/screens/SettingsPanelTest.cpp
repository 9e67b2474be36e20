// The settings panel: what opening it shows and leaves alone, the switches and their effects, the exit question,
// the version line and the privacy page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HomeSceneFixture.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/Settings/SettingToggle.h"
#include "Scripts/Settings/SettingsPanelPrefab.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"

namespace screens_test {
namespace {

// Builds the settings panel on a canvas of its own, with a live music manager over two recording
// outputs, and checks it from both ends. Tests change the settings record and look at the
// switches, or tap the switches and look at the record and the players. Exit, page opening and the
// version go through static hooks of SettingToggle, which tests replace to count or fix the
// results. Open() has to come before any tap, and BuildPanel() again after whatever destroys the
// panel or changes what it is built from.
class SettingsPanelTest : public ScreensTest {
protected:
    // The order matters: the English texts are loaded before the panel is built, the music manager
    // gets its players while inactive, and the dialog prefab is registered before it is
    // instantiated.
    SettingsPanelTest() {
        Zorv::ZorvUpdateManager::Instance();
        Zorv::ZorvTween::Instance();
        TextStrings::Instance()->Initialize("EN");
        // The music with two recording players, the current one holding the map track.
        engine::GameObject* musicGo = engine::GameObject::Create("BgMusicManager", nullptr, false);
        music = musicGo->AddComponent<BgMusicManager>();
        out1 = AddPlayer(musicGo, music->s1);
        out2 = AddPlayer(musicGo, music->s2);
        music->mapMusic = engine::AudioSource::LoadClip("Sounds/open");
        musicGo->SetActive(true);
        ZorvDialogPrefabs::Register();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
        BuildPanel();
    }
    // The hooks are static and some hold references to locals of a test, so none may stay set for
    // the next one.
    ~SettingsPanelTest() override {
        SettingToggle::appVersion = nullptr;
        SettingToggle::openUrl = nullptr;
        SettingToggle::quitApplication = nullptr;
        engine::SceneManager::Reset();
    }

    // Fills one of the music manager's player slots; the returned recorder is owned by the new
    // child object.
    static FakeOutput* AddPlayer(engine::GameObject* parent, engine::Ref<ZorvAudioSource>& slot) {
        engine::GameObject* go = engine::GameObject::Create("Player", parent->transform());
        auto* out = go->AddComponent<FakeOutput>();
        auto* player = go->AddComponent<ZorvAudioSource>();
        player->binding = ZorvAudioSource::SettingBinding::MUSIC;
        player->SetSource(out);
        slot = player;
        return out;
    }
    // Makes a new canvas and panel on each call and points panel and settings at them; it does not
    // remove an earlier panel.
    void BuildPanel() {
        engine::Canvas* canvas = UiBuilder::CreateCanvas("Popups", engine::Canvas::BLOCKABLE_LAYER, 100);
        panel = SettingsPanelPrefab::Build(canvas->transform());
        settings = panel->GetComponent<SettingToggle>();
    }
    // The 30 frames, half a second, give the opening animation time to finish before a test taps a
    // switch.
    void Open() {
        panel->SetActive(true);
        panel->GetComponent<PlaneTweener>()->Show();
        host.Step(30);
    }
    // The row is named by its text id, so "ID_MUSIC" gives "Window/Row-ID_MUSIC/Switch". The row
    // must exist, as the result of Find() is used without a null check.
    engine::GameObject* Switch(const char* row) {
        return panel->transform()->Find(std::string("Window/Row-") + row + "/Switch")->gameObject();
    }

    engine::Ref<BgMusicManager> music;
    FakeOutput* out1 = nullptr;
    FakeOutput* out2 = nullptr;
    // After a scene change both refer to a destroyed panel until BuildPanel() runs again.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<SettingToggle> settings;
};

TEST_F(SettingsPanelTest, OpeningWithMusicOffShowsItOffAndTouchesNoMusic) {
    Settings(false, true);
    UserSetting().notificationOn = false;
    music->PlayMapClip();  // parked on the current player
    // Counted over both players, so the check holds whichever one has the parked track.
    const int plays = out1->plays + out2->plays;
    const int stops = out1->stops + out2->stops;
    Open();
    EXPECT_FALSE(settings->MusicToggle->isOn());
    EXPECT_TRUE(settings->SoundToggle->isOn());
    EXPECT_FALSE(settings->NotificationToggle->isOn());
    // Bringing the switches in line with the record must not write back to it or reach the music.
    EXPECT_FALSE(UserSetting().musicOn);
    EXPECT_EQ(out1->plays + out2->plays, plays);
    EXPECT_EQ(out1->stops + out2->stops, stops);

    // Switching music on by tapping the switch starts the track that was waiting.
    Tap(Switch("ID_MUSIC"));
    EXPECT_TRUE(UserSetting().musicOn);
    EXPECT_TRUE(settings->MusicToggle->isOn());
    FakeOutput* current = music->current() == music->s1.get() ? out1 : out2;
    EXPECT_TRUE(current->playing);
    EXPECT_EQ(current->clipValue, music->mapMusic);

    // And off again stops it.
    host.Step(70);
    // The 70 frames before this tap, about 1.17 s, let the tap guard run out, since the same
    // switch is pressed twice.
    Tap(Switch("ID_MUSIC"));
    EXPECT_FALSE(UserSetting().musicOn);
    EXPECT_FALSE(current->playing);
}

// Two different switches are tapped with no wait between them; recording is set through its method
// instead of a tap.
TEST_F(SettingsPanelTest, TheSoundAndNotificationSwitchesWriteTheRecord) {
    Open();
    Tap(Switch("ID_SOUND"));
    EXPECT_FALSE(UserSetting().soundOn);
    Tap(Switch("ID_NOTIFICATIONS"));
    EXPECT_FALSE(UserSetting().notificationOn);
    settings->SetRecordingEnable(true);
    EXPECT_TRUE(UserSetting().recordingOn);
    // The panel opened again shows the record as it now stands.
    panel->SetActive(false);
    // The record is changed while the panel is closed, so only a fresh read on opening can show
    // sound as on again.
    UserSetting().soundOn = true;
    Open();
    EXPECT_TRUE(settings->SoundToggle->isOn());
    EXPECT_FALSE(settings->NotificationToggle->isOn());
}

// The first Exit() asks, the second closes the question as a "no" and clears myDialog at once, and
// the third asks again. Only the "yes" answer reaches the quit hook, so the count goes 0, 0, 1.
TEST_F(SettingsPanelTest, PressingExitTwiceAnswersTheQuestionWithNo) {
    int quits = 0;
    SettingToggle::quitApplication = [&quits] { ++quits; };
    Open();
    settings->Exit();
    ASSERT_TRUE(settings->myDialog);
    ZorvDialogUI* dialog = settings->myDialog.get();
    EXPECT_EQ(dialog->mainText->text(), "Do you really want to exit?");
    EXPECT_EQ(dialog->titleText->text(), "Plinkory");
    host.Step(30);
    settings->Exit();
    EXPECT_FALSE(settings->myDialog);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "No button clicked. Closing popup."), 1);
    EXPECT_EQ(quits, 0);

    host.Step(60);
    settings->Exit();
    ASSERT_TRUE(settings->myDialog);
    host.Step(30);
    // A button is identified by its caption, so the answer is taken from the text table and not
    // written out.
    settings->myDialog->ButtonClicked(TextStrings::Get(Localization::rowIds::ID_YES));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Quitting Application"), 1);
    EXPECT_EQ(quits, 1);
}

// A marker text is put in the line first: in the game scene neither opening nor Refresh() may
// overwrite it. The same steps in the home scene then show the version from the hook.
TEST_F(SettingsPanelTest, TheVersionLineIsLeftAloneInTheGameScene) {
    SettingToggle::appVersion = [] { return std::string("2.4.1"); };
    engine::SceneRegistry::Register(5, "Game", [] {});
    engine::SceneManager::LoadSceneNow(5);  // the scene change takes the panel with it
    BuildPanel();
    settings->VersionText->Set("as the scene has it");
    Open();
    EXPECT_EQ(settings->VersionText->Get(), "as the scene has it");
    settings->Refresh();
    EXPECT_EQ(settings->VersionText->Get(), "as the scene has it");

    engine::SceneRegistry::Register(3, "Home", [] {});
    engine::SceneManager::LoadSceneNow(3);
    BuildPanel();
    Open();
    EXPECT_EQ(settings->VersionText->Get(), "Version 2.4.1");
}

TEST_F(SettingsPanelTest, TheVersionLineShowsTheBuildsVersionInThePlayersLanguage) {
    Open();
    // Without this check an empty version would still match the expected text, which is built from
    // the same function.
    ASSERT_FALSE(SettingToggle::BuildVersion().empty());
    EXPECT_EQ(settings->VersionText->Get(), "Version " + SettingToggle::BuildVersion());
    TextStrings::Instance()->Initialize("FI");
    // The version line is renewed through Refresh() after the language change.
    settings->Refresh();
    EXPECT_EQ(settings->VersionText->Get(), "Versio " + SettingToggle::BuildVersion());
}

TEST_F(SettingsPanelTest, ThePrivacyButtonSpeaksThePlayersLanguage) {
    const std::filesystem::path assets = host.DataDir() / "assets";
    std::filesystem::create_directories(assets / "Settings");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the panel is built. The address must be there by then, because a panel built without
    // one has no privacy button.
    std::ofstream(assets / "Settings" / "WebSiteSetting.json") << R"({"webSiteBase": "https://plinkory.example"})";
    const std::filesystem::path previous = engine::Resources::AssetsDir();
    engine::Resources::SetAssetsDir(assets);
    BuildPanel();
    // The other assets folder is needed only while the panel is built; later loads use the usual
    // one again.
    engine::Resources::SetAssetsDir(previous);
    Open();
    engine::Transform* label = panel->transform()->Find("Window/PrivacyButton/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->text(), "Privacy Policy");
    TextStrings::Instance()->Initialize("DE");
    // The label follows the language change by itself, with no Refresh() in between.
    EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->text(), "Datenschutzerklärung");
    // The longest captions still read: they wrap onto a second line before shrinking below the readable size.
    for (std::string_view code : LocalizationRow::CODES) {
        TextStrings::Instance()->Initialize(std::string(code));
        engine::Text* caption = label->gameObject()->GetComponent<engine::Text>();
        EXPECT_GE(caption->fontSizeUsedForBestFit(), UiBuilder::READABLE_TEXT_SIZE) << code << ": " << caption->text();
    }
}

// The fixture's panel was built with no address configured, so it has no privacy button, and a
// direct call opens nothing. The one warning is the total for both calls above the count.
TEST_F(SettingsPanelTest, ThePrivacyPageNeedsAWebSiteAddress) {
    std::vector<std::string> opened;
    SettingToggle::openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    EXPECT_FALSE(SettingToggle::PRIVACY_POLICY());
    settings->OnPrivacyPolicy();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no web site is configured"), 1);
    EXPECT_EQ(panel->transform()->Find("Window/PrivacyButton"), nullptr);

    const std::filesystem::path assets = host.DataDir() / "assets";
    std::filesystem::create_directories(assets / "Settings");
    const std::filesystem::path previous = engine::Resources::AssetsDir();
    engine::Resources::SetAssetsDir(assets);
    struct Case {
        const char* json;
        // Empty where the configured value must be refused.
        std::optional<std::string> page;
    };
    // A base with or without a closing slash gives the same page, with one slash before the file
    // name. Other schemes than http and https, a number in place of a string, and a file that is
    // not an object give no page.
    const Case cases[] = {
        {R"({"webSiteBase": "https://plinkory.example/"})", "https://plinkory.example/privacy-policy.html"},
        {R"({"webSiteBase": "https://plinkory.example"})", "https://plinkory.example/privacy-policy.html"},
        {R"({"webSiteBase": "http://plinkory.example"})", "http://plinkory.example/privacy-policy.html"},
        {R"({"webSiteBase": "file:///etc/passwd"})", std::nullopt},
        {R"j({"webSiteBase": "javascript:alert(1)"})j", std::nullopt},
        {R"({"webSiteBase": 12})", std::nullopt},
        {R"([1, 2])", std::nullopt},
    };
    // The file is rewritten for each case and the result must follow it, so PRIVACY_POLICY() may
    // not keep an earlier answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::ofstream(assets / "Settings" / "WebSiteSetting.json") << c.json;
        EXPECT_EQ(SettingToggle::PRIVACY_POLICY(), c.page);
    }
    // The last case left an unusable file behind, so a good one is written back. The assets folder
    // is restored only after OnPrivacyPolicy() has read it.
    std::ofstream(assets / "Settings" / "WebSiteSetting.json") << cases[0].json;
    settings->OnPrivacyPolicy();
    engine::Resources::SetAssetsDir(previous);
    // Exactly one page was opened in the whole test, and the size is asserted before the first
    // element is read.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://plinkory.example/privacy-policy.html");
}

}  // namespace
}  // namespace screens_test

// The friend to beat in a running level, with friends from the loopback backend: the lowest best score on this
// level still ahead of the running score is the target, the next one up as soon as it is passed, and with nobody
// left the player's own photo (or nothing); other players' names are plain text and their photos come from https
// addresses only; a tap pokes the friend, starts the social login when logged out, or with nobody to tap pauses.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/SceneList.h"
#include "SocialFixture.h"
#include "ZorvLib/Core/Texture2D.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/UIHelper/FbFriend.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "platform/share/SandboxSocialDialogs.h"
#include "platform/social/SandboxSocial.h"
#include "support/ArtifactDir.h"
#include "support/LoopbackServer.h"
#include "support/ProcessTempDir.h"

namespace social_test {
namespace {

constexpr int LEVEL = 14;

class FriendToBeatTest : public SocialFixture {
protected:
    FriendToBeatTest() : SocialFixture(540, 960) {
        engine::Random::Seed(20240310);
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
        social->defaultAccount = platform::SandboxSocial::Account{FB_USER, FB_TOKEN};
        platform::Social::SetCurrent(social);
        platform::SocialDialogs::SetCurrent(dialogs);
        photos.Server().Get("/ann.png", [png = PhotoPng()](const httplib::Request&, httplib::Response& res) {
            res.set_content(png, "image/png");
        });
        EXPECT_TRUE(photos.Start());
    }
    ~FriendToBeatTest() override {
        platform::Social::SetCurrent(nullptr);
        platform::SocialDialogs::SetCurrent(nullptr);
    }

    /// The three friends of the level's example, Ann's photo on the loopback server; the player has no best yet.
    void ThreeFriends() {
        BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{LEVEL, 900}}, photos.Url("/ann.png")},
                      {"Facebook.3003", "u-bob", "Bob", {{LEVEL, 700}}},
                      {"Facebook.4004", "u-cyd", "Cyd", {{LEVEL, 500}}}});
        LocalHas(18);
        Connect();
    }
    /// Opens the level in the game scene as the map's Play does, and waits for its first shot.
    void Play() {
        LevelSelectController::QueuedLevel = LEVEL;
        GlobalData::SetCurrentLevel(LEVEL);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::GAME));
        ASSERT_TRUE(StepUntil([] { return FindFriend() != nullptr; }, 8.0));
        StepSeconds(1.5);
    }
    static FbFriend* FindFriend() { return engine::FindObjectOfType<FbFriend>(); }
    static FbFriend& Widget() { return *FindFriend(); }
    /// The running score becomes `score`; the widget has a frame to see it and time for its photo to fade in.
    void ScoreReaches(int score) {
        GameplayControllerComponent::Instance()->rules()->CurrentScore = score;
        StepSeconds(1.2);
    }
    static std::string Name() { return Widget().myName->text(); }
    static std::string Target() {
        FbFriend& w = Widget();
        return w.score->gameObject()->activeInHierarchy() ? w.score->text() : std::string();
    }
    static bool PhotoShown() { return Widget().photo->gameObject()->activeInHierarchy(); }
    void Shot(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("social-screens") / (name + ".png")).string();
        EXPECT_TRUE(host().SaveScreenshot(path)) << path;
    }
    static std::string PhotoPng() {
        Zorv::Texture2D picture(64, 64, Zorv::Texture2D::Format::RGBA32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) picture.SetPixel(x, y, SDL_Color{240, 120, 40, 255});
        }
        const std::string path = (testsupport::ProcessTempDir("friend-photo") / "photo.png").string();
        EXPECT_TRUE(picture.SavePng(path));
        std::stringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    std::shared_ptr<platform::SandboxSocial> social = std::make_shared<platform::SandboxSocial>();
    std::shared_ptr<platform::SandboxSocialDialogs> dialogs = std::make_shared<platform::SandboxSocialDialogs>();
    testsupport::LoopbackServer photos;
};

TEST_F(FriendToBeatTest, TheTargetClimbsTheLevelsBestScoresAsTheRunningScorePassesThem) {
    ThreeFriends();
    Play();
    struct Step {
        int running;
        const char* name;
        const char* target;
    };
    // Cyd and Bob have no photo: their names stand in; Ann's photo comes from the loopback server.
    const Step steps[] = {{0, "Cyd", "500"}, {600, "Bob", "700"}, {701, "", "900"}};
    for (const Step& step : steps) {
        ScoreReaches(step.running);
        EXPECT_EQ(Target(), step.target) << "at " << step.running;
        EXPECT_EQ(Name(), step.name) << "at " << step.running;
        EXPECT_TRUE(PhotoShown()) << "at " << step.running;
    }
    EXPECT_NE(Widget().photo->overrideSprite(), nullptr) << "Ann's own photo";
    Shot("game-friend-to-beat");

    // Past Ann nobody is ahead, and without a photo of the player the widget steps aside for good.
    ScoreReaches(901);
    EXPECT_EQ(Widget().winIndex, -1);
    EXPECT_EQ(Widget().winTargetScore, 0);
    EXPECT_FALSE(PhotoShown());
    EXPECT_EQ(Target(), "");
    ScoreReaches(5000);
    EXPECT_FALSE(PhotoShown());
}

TEST_F(FriendToBeatTest, WithEveryoneBeatenThePlayersOwnPhotoShows) {
    ThreeFriends();
    Play();
    // The player's photo arrives as the profile's would.
    DravikLBCanvas::Instance()->MyPhoto = std::make_shared<Zorv::Texture2D>(64, 64, Zorv::Texture2D::Format::RGBA32);
    DravikLBCanvas::DataRefreshed.Invoke();
    ScoreReaches(1000);
    EXPECT_TRUE(PhotoShown());
    EXPECT_EQ(Target(), "");
    EXPECT_EQ(Name(), "");
    EXPECT_NE(Widget().photo->overrideSprite(), nullptr);
}

TEST_F(FriendToBeatTest, WithoutFriendsOnTheLevelNothingShows) {
    BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{LEVEL + 1, 900}}}});
    LocalHas(18);
    Connect();
    Play();
    // Ann stays in the list with no score on this level, so she is never a target.
    EXPECT_EQ(Widget().winIndex, -1);
    EXPECT_FALSE(PhotoShown());
}

TEST_F(FriendToBeatTest, AnotherPlayersNameIsPlainTextAndAPhotoOffHttpsIsNeverFetched) {
    BackendKnows({{"Facebook.5005", "u-eve", "<color=#ff0000>Eve</color>", {{LEVEL, 300}},
                   "http://pics.example/eve.png"}});
    LocalHas(18);
    Connect();
    Play();
    EXPECT_EQ(Target(), "300");
    EXPECT_EQ(Name(), "<color=#ff0000>Eve</color>");
    EXPECT_FALSE(Widget().myName->supportRichText());
    EXPECT_EQ(Widget().photo->overrideSprite(), nullptr) << "the placeholder stays";
    EXPECT_GE(log.Count(engine::LogLevel::Warning, "A photo address that is not https is not fetched"), 1);
}

TEST_F(FriendToBeatTest, ATapPokesTheFriendToBeatOnceLoggedInAndLogsInOtherwise) {
    ThreeFriends();
    Play();
    ASSERT_FALSE(FacebookManager::Instance()->IsLoggedIn());
    Widget().OnClick();
    StepSeconds(0.5);
    EXPECT_TRUE(dialogs->feedShares.empty());
    EXPECT_FALSE(GameplayControllerComponent::Instance()->IsPaused()) << "a logged-out tap only logs in";
    ASSERT_TRUE(FacebookManager::Instance()->IsLoggedIn()) << "the sandbox account logged in";

    Widget().OnClick();
    ASSERT_EQ(dialogs->feedShares.size(), 1u);
    EXPECT_EQ(dialogs->feedShares[0].toId, "4004") << "Cyd, the friend to beat";
    EXPECT_FALSE(GameplayControllerComponent::Instance()->IsPaused());

    // With nobody left to tap, the widget is one more way to pause.
    ScoreReaches(1000);
    Widget().OnClick();
    StepSeconds(0.5);
    EXPECT_EQ(dialogs->feedShares.size(), 1u);
    EXPECT_TRUE(GameplayControllerComponent::Instance()->IsPaused());
}

}  // namespace
}  // namespace social_test

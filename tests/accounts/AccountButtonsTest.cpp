// The game service's buttons: the leaderboard button (and the achievements button beside it) shows only while the
// player is not logged in to the social network; a press signs in first, and opens the platform's screen once signed
// in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AccountsFixture.h"
#include "Marrowby/LoginManager.h"
#include "Marrowby/Starter/AchievementsButton.h"
#include "Marrowby/Starter/LeaderboardButton.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "engine/core/GameObject.h"

namespace accounts_test {
namespace {

// Both buttons stand on objects of their own, without the scene that normally holds them, on top
// of the sandbox services of AccountsFixture. Since the constructor never signs in, each test
// starts disconnected from the game service.
class AccountButtonsTest : public AccountsFixture {
protected:
    AccountButtonsTest() {
        // Gives the sandbox a player to sign in with, before any button can ask for one.
        games->player = platform::SandboxGameService::ForPlayers().player;
        achievementsObject = engine::GameObject::Create("Achievements");
        UiBuilder::AddButton(achievementsObject, "UI/Buttons/RoundOrange");
        achievements = achievementsObject->AddComponent<AchievementsButton>();
        leaderboardObject = engine::GameObject::Create("Leaderboard");
        UiBuilder::AddButton(leaderboardObject, "UI/Buttons/RoundPurple");
        leaderboard = leaderboardObject->AddComponent<LeaderboardButton>();
        // The leaderboard button is handed the other object so that both can be shown and hidden
        // together; this is set before the first frame runs.
        leaderboard->defaultAchievementButton = achievementsObject;
        host().Step();
    }

    engine::GameObject* achievementsObject = nullptr;
    engine::GameObject* leaderboardObject = nullptr;
    AchievementsButton* achievements = nullptr;
    LeaderboardButton* leaderboard = nullptr;
};

TEST_F(AccountButtonsTest, TheButtonsGiveWayToTheSocialLoginAndComeBackAfterIt) {
    EXPECT_TRUE(leaderboardObject->activeSelf());
    FacebookManager::Instance()->Login();
    StepSeconds(0.5);
    // A fatal check, so that a login that never finished is not mistaken for buttons that failed
    // to hide.
    ASSERT_TRUE(FacebookManager::Instance()->IsLoggedIn());
    EXPECT_FALSE(leaderboardObject->activeSelf());
    EXPECT_FALSE(achievementsObject->activeSelf());
    FacebookManager::Instance()->Logout();
    // No frame runs after Logout, so the buttons must be back by the time that call returns.
    EXPECT_TRUE(leaderboardObject->activeSelf());
    EXPECT_TRUE(achievementsObject->activeSelf());
}

TEST_F(AccountButtonsTest, APressSignsInFirstAndOpensTheScreenOnceSignedIn) {
    achievements->OnClick();
    leaderboard->OnClick();
    StepSeconds(0.2);
    EXPECT_TRUE(LoginManager::IsConnected());
    // The press that started the sign-in is not remembered: 0.2 s, or 12 frames, later the player
    // is connected, yet no achievements screen has opened.
    EXPECT_THAT(games->trace, ::testing::Not(::testing::Contains("show achievements")));

    achievements->OnClick();
    leaderboard->OnClick();
    // Checked without stepping a frame: once connected, a press reaches the service within
    // OnClick.
    EXPECT_THAT(games->trace, ::testing::Contains("show achievements"));
    EXPECT_THAT(games->trace, ::testing::Contains("show leaderboard LevelScore"));
    // Exactly one line over both rounds of presses, which confirms again that the first round
    // opened nothing.
    EXPECT_EQ(Count("GameService sandbox: the achievements screen: none yet"), 1);
}

}  // namespace
}  // namespace accounts_test

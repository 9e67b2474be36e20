// Scores between the game and the backend: the save 25 s after a refresh lists exactly the levels whose local best
// beats the backend's copy, a full page of 1000 brings the next save 25 s later, a second device of the same
// player gets the scores and the unlocked level back (levels and values the game cannot hold are ignored, 64-bit
// values saturate), and a loader or saver stopped while it waits does not stop syncing for the rest of the run.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Dravik/Managers/DravikSocialMapManager.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "engine/core/GameObject.h"
#include "IdentityFixture.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvSocial/Core/FacebookManager.h"

namespace backend_test {
namespace {

using json = nlohmann::json;

class ScoreSyncTest : public IdentityFixture {
protected:
    /// The player's own backend scores.
    void BackendHas(std::map<int64_t, int64_t> scores) {
        backend().WithGame(GAME_ID, [&](auto& game) { game.scores[FIRST_ID] = std::move(scores); });
    }
    /// Levels 1..`unlocked` open, with these local bests.
    static void LocalHas(int unlocked, const std::map<int, int>& scores) {
        LevelPlayerPrefs::SetUnlock(unlocked);
        for (const auto& [level, score] : scores) LevelPlayerPrefs::SetScore(level, score);
    }
    /// Logs in and runs until the activation's first load was answered; the moment of that refresh.
    double Activate() {
        LogInToFacebook();
        LaunchBackend();
        EXPECT_TRUE(StepUntil([&] { return Root().refreshes == 1; }, 5.0));
        const double refreshed = Now();
        Settle();
        return refreshed;
    }
    /// The levels of one save body's scores, with their values.
    static std::map<int64_t, int64_t> Levels(const json& body) {
        std::map<int64_t, int64_t> levels;
        for (const json& score : body["Scores"]) levels[score["LevelId"]] = score["ScoreValue"];
        return levels;
    }
};

TEST_F(ScoreSyncTest, TheSaveTwentyFiveSecondsAfterTheRefreshListsTheLevelsWhoseLocalBestBeatsTheBackend) {
    LocalHas(12, {{3, 500}, {5, 300}, {7, 120}, {12, 40}});
    BackendHas({{3, 400}, {5, 300}, {7, 130}});
    const double refreshed = Activate();
    ASSERT_TRUE(StepUntil([&] { return backend().Count(SAVE) == 1; }, 30.0));
    EXPECT_NEAR(Now() - refreshed, Zorv::Dravik::DravikScoreSaver::REFRESH_DELAY, 0.2);
    const json body = Bodies(SAVE)[0];
    EXPECT_EQ(Levels(body), (std::map<int64_t, int64_t>{{3, 500}, {12, 40}}));
    EXPECT_EQ(body["UserId"], FIRST_ID);
    for (const json& score : body["Scores"]) EXPECT_FALSE(score.contains("UserId"));
    // The backend's higher copy of level 7 came down to the device.
    EXPECT_EQ(LevelPlayerPrefs::GetScore(7), 130);
    // Nothing left to send: the next check, 300 s later, sends nothing.
    Settle();
    StepSeconds(301.0);
    EXPECT_EQ(backend().Count(SAVE), 1u);
}

TEST_F(ScoreSyncTest, AFullPageOfAThousandBringsTheNextSaveTwentyFiveSecondsLater) {
    std::map<int, int> local;
    for (int level = 1; level <= 2500; ++level) local[level] = 10 + level;
    LocalHas(2500, local);
    Activate();
    std::vector<double> saves;
    for (int frame = 0; frame < 120 * FPS && saves.size() < 4; ++frame) {
        StepSeconds(1.0 / FPS);
        while (saves.size() < backend().Count(SAVE)) saves.push_back(Now());
    }
    ASSERT_EQ(saves.size(), 3u) << "pages of 1000, 1000 and 500, then nothing until the 300-s check";
    EXPECT_NEAR(saves[1] - saves[0], 25.0, 0.2);
    EXPECT_NEAR(saves[2] - saves[1], 25.0, 0.2);
    const auto bodies = Bodies(SAVE);
    EXPECT_EQ(bodies[0]["Scores"].size(), 2500u);
    EXPECT_EQ(bodies[1]["Scores"].size(), 1500u);
    EXPECT_EQ(bodies[2]["Scores"].size(), 500u);
    EXPECT_EQ(bodies[2]["Scores"][0]["LevelId"], 2001);
    EXPECT_EQ(backend().GameCopy(GAME_ID).scores[FIRST_ID].size(), 2500u);
}

TEST_F(ScoreSyncTest, ASecondDeviceOfThePlayerGetsTheBackendsScoresAndUnlockedLevel) {
    BackendHas({{1, 900}, {2, 800}, {30, 5'000'000'000}, {25000, 70}, {0, 10}, {4, -5}});
    Activate();
    Settle();
    EXPECT_EQ(LevelPlayerPrefs::GetScore(1), 900);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(2), 800);
    EXPECT_EQ(LevelPlayerPrefs::GetScore(30), INT_MAX) << "a 64-bit score saturates";
    EXPECT_EQ(LevelPlayerPrefs::GetScore(4), 0);
    EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), 30) << "level 25000 is past the last level";
    const auto& store = *Root().ScoreManager;
    EXPECT_EQ(store.GetMyScore(25000, -1), -1);
    EXPECT_EQ(store.GetMyScore(4, -1), -1);
    EXPECT_EQ(store.GetUserMaxLevelScore(FIRST_ID, 0), 30);
}

TEST_F(ScoreSyncTest, ARestartWithTheKeptIdentityStartsFromTheStoredScoresWithoutAskingTheIdentityService) {
    BackendHas({{1, 900}, {2, 800}});
    Activate();
    const size_t identityCalls = identity().Requests().size();
    RestartGame();
    LogInToFacebook();
    accounts.facebookSilent = true;
    LaunchBackend();
    StepSeconds(0.1);
    EXPECT_EQ(Root().ScoreManager->GetMyScore(2, 0), 800) << "read from the store at activation";
    EXPECT_EQ(identity().Requests().size(), identityCalls) << "the silent login waits for its 120-hour timer";
    ASSERT_TRUE(StepUntil([&] { return Root().refreshes == 1; }, 5.0));
}

TEST_F(ScoreSyncTest, ALoaderStoppedWhileItWaitsSendsAgainOnceEnabled) {
    testsupport::LoopbackBackend::Fault stall;
    stall.stallSeconds = 30.0;
    LogInToFacebook(FB_TOKEN, {"2002"});
    LaunchBackend();
    ASSERT_TRUE(StepUntil([&] { return Root().refreshes == 1; }, 5.0));
    backend().Script(LOAD, stall);
    ASSERT_TRUE(StepUntil([&] { return Root().ScoreLoader->isFetching; }, 8.0));
    Root().ScoreLoader->SetEnabled(false);
    backend().ReleaseStalls();
    Settle();
    EXPECT_FALSE(Root().ScoreLoader->isFetching);
    Root().ScoreLoader->SetEnabled(true);
    const size_t before = backend().Count(LOAD);
    Root().ScoreLoader->LoadSocialIds({"Facebook.3003"});
    ASSERT_TRUE(StepUntil([&] { return backend().Count(LOAD) > before; }, 12.0));
    EXPECT_EQ(Bodies(LOAD).back()["SocialIds"], (json{"Facebook.3003"}));
}

TEST_F(ScoreSyncTest, TheMapShowsTheFriendsTheBackendKnowsAtTheirHighestScoredLevel) {
    backend().WithGame(GAME_ID, [](auto& game) {
        game.socialMaps["Facebook.2002"] = {{"SocialId", "Facebook.2002"}, {"UserId", "u-2"}, {"Name", "Bea"}};
        game.socialMaps["Facebook.4004"] = {{"SocialId", "Facebook.4004"}, {"UserId", "u-4"}, {"Name", "Dan"}};
        game.socialMaps["Google.g3"] = {{"SocialId", "Google.g3"}, {"UserId", "u-3"}, {"Name", "Cy"}};
        game.scores["u-2"] = {{3, 100}, {12, 90}};
        game.scores["u-3"] = {{75, 10}};
        game.scores["u-4"] = {{20001, 10}};
    });
    accounts.gameServiceExists = true;
    accounts.googleFriendIds = {"g3"};
    LogInToFacebook(FB_TOKEN, {"2002", "4004"});
    LaunchBackend();
    ASSERT_TRUE(StepUntil([&] { return backend().Count(LOAD) >= 2; }, 10.0));
    Settle();
    auto* map = engine::GameObject::Create("friends")->AddComponent<DravikFriendsMap>();
    ASSERT_EQ(map->GetMapFriends(12).size(), 1u);
    EXPECT_EQ(map->GetMapFriends(12)[0].Name, "Bea");
    ASSERT_EQ(map->GetMapFriends(75).size(), 1u);
    EXPECT_EQ(map->GetMapFriends(75)[0].UserId, "u-3");
    ASSERT_EQ(map->GetMapFriends(1).size(), 1u)
        << "a score past the last level never entered the store: Dan is behind, at the player's own level";
    EXPECT_EQ(map->GetMapFriends(1)[0].Name, "Dan");

    // After a social-network logout only the game-service friends stay.
    accounts.facebookValid = false;
    FacebookManager::OnLogout.Invoke();
    EXPECT_TRUE(map->GetMapFriends(12).empty());
    EXPECT_EQ(map->GetMapFriends(75).size(), 1u);
}

}  // namespace
}  // namespace backend_test

// The friends leaderboard with friends from the loopback backend: the order (score, then highest level, both
// descending; the first is the top ranker), the gap rule at its edge (a friend more than 100 levels behind the
// ranked level is left out), the player's own row as the higher of the local and the backend score, friends
// without a score kept with an empty score, other players' names shown as plain text, and rows made six at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SocialFixture.h"
#include "ZorvLib/Lib/UI/Text/TruncateName.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace social_test {
namespace {

class LeaderboardTest : public SocialFixture {
protected:
    /// A leaderboard canvas of the game's own build, its rows under `list`.
    DravikLBCanvas* Board() {
        if (board_) return board_.get();
        engine::GameObject* host = engine::GameObject::Create<engine::RectTransform>("Board");
        engine::GameObject* list = engine::GameObject::Create<engine::RectTransform>("List", host->transform());
        auto* board = host->AddComponent<DravikLBCanvas>();
        board->friendPrefab = SocialScreens::ROW_PREFAB;
        board->parent = list->transform();
        board_ = board;
        return board;
    }
    /// The user ids of the ranked rows, in order.
    std::vector<std::string> Order(int level, bool highest = false) {
        Board()->Initialize(level, highest);
        std::vector<std::string> ids;
        for (const DravikLBFriend& entry : Board()->LevelScoreList) ids.push_back(entry.UserId);
        return ids;
    }
    int64_t ScoreOf(const std::string& userId) {
        for (const DravikLBFriend& entry : Board()->LevelScoreList) {
            if (entry.UserId == userId) return entry.Score;
        }
        return -1;
    }
    /// The row view showing `userId`, once the rows are filled.
    DravikLBFriendUI* RowOf(const std::string& userId) {
        for (const auto& view : Board()->spawnedFriends) {
            if (view && view->gameObject()->activeSelf() && view->user.UserId == userId) return view.get();
        }
        return nullptr;
    }

    engine::Ref<DravikLBCanvas> board_;
};

TEST_F(LeaderboardTest, FriendsRankByScoreThenByHighestLevelWithTheLeaderCrowned) {
    BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{10, 500}, {40, 1}}},
                  {"Facebook.3003", "u-bob", "Bob", {{10, 500}, {60, 1}}},
                  {"Facebook.4004", "u-cy", "Cy", {{10, 700}}}});
    LocalHas(20, {{10, 300}});
    Connect();
    EXPECT_EQ(Order(10), (std::vector<std::string>{"u-cy", "u-bob", "u-ann", FIRST_ID}));
    EXPECT_TRUE(Board()->LevelScoreList[0].IsTopRanker);
    for (size_t i = 1; i < Board()->LevelScoreList.size(); ++i) EXPECT_FALSE(Board()->LevelScoreList[i].IsTopRanker);
    // On the home screen the list ranks the highest levels: Bob (60), Ann (40), the player (20), Cy (10).
    EXPECT_EQ(Order(10, true), (std::vector<std::string>{"u-bob", "u-ann", FIRST_ID, "u-cy"}));
}

struct GapCase {
    const char* name;
    int level;
    int64_t friendsHighest;
    bool kept;
};

void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }

class LeaderboardGapTest : public LeaderboardTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(LeaderboardGapTest, AFriendMoreThanAHundredLevelsBehindIsLeftOut) {
    const GapCase& c = GetParam();
    BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{c.friendsHighest, 10}}}});
    LocalHas(300);
    Connect();
    const std::vector<std::string> order = Order(c.level);
    EXPECT_EQ(std::find(order.begin(), order.end(), "u-ann") != order.end(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Edges, LeaderboardGapTest,
                         ::testing::Values(GapCase{"Gap110", 260, 150, false}, GapCase{"Gap101", 251, 150, false},
                                           GapCase{"Gap100", 250, 150, true}, GapCase{"Ahead", 100, 150, true}),
                         [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

struct OwnRowCase {
    const char* name;
    int local;
    int64_t backend;
    int64_t shown;
};

void PrintTo(const OwnRowCase& c, std::ostream* os) { *os << c.name; }

class OwnRowTest : public LeaderboardTest, public ::testing::WithParamInterface<OwnRowCase> {};

TEST_P(OwnRowTest, ThePlayersRowShowsTheHigherOfTheLocalAndTheBackendScore) {
    const OwnRowCase& c = GetParam();
    BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{5, 100}}}}, {{5, c.backend}});
    LocalHas(8, {{5, c.local}});
    Connect();
    Order(5);
    EXPECT_EQ(ScoreOf(FIRST_ID), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Scores, OwnRowTest,
                         ::testing::Values(OwnRowCase{"LocalHigher", 800, 500, 800},
                                           OwnRowCase{"BackendHigher", 300, 500, 500},
                                           OwnRowCase{"Equal", 400, 400, 400}),
                         [](const ::testing::TestParamInfo<OwnRowCase>& info) { return std::string(info.param.name); });

TEST_F(LeaderboardTest, AFriendWithoutAScoreOnTheLevelStaysWithAnEmptyScoreAndNamesStayPlainText) {
    BackendKnows({{"Facebook.2002", "u-ann", "<color=#ff0000>Ann</color>", {{3, 100}}},
                  {"Facebook.3003", "u-bob", "Bob", {{7, 900}}}});
    LocalHas(10);
    Connect();
    Order(3);
    ASSERT_TRUE(StepUntil([&] { return RowOf("u-bob") != nullptr; }, 2.0));
    EXPECT_EQ(ScoreOf("u-bob"), 0);
    EXPECT_EQ(RowOf("u-bob")->scoreText->text(), "");
    DravikLBFriendUI* ann = RowOf("u-ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->scoreText->text(), "100");
    auto* name = ann->nameText->gameObject()->GetComponent<engine::Text>();
    EXPECT_FALSE(name->supportRichText());
    EXPECT_NE(name->text().find("<color"), std::string::npos);
}

TEST_F(LeaderboardTest, FourteenRowsAreMadeInBatchesOfTwoSixAndSix) {
    std::vector<Friend> friends;
    for (int i = 0; i < 13; ++i) {
        friends.push_back({"Facebook.5" + std::to_string(100 + i), "u-" + std::to_string(i), "F" + std::to_string(i),
                           {{4, 10 * (i + 1)}}});
    }
    BackendKnows(friends);
    LocalHas(10);
    Connect();
    // The canvas comes into being with the identity there: enabling it fills its first list at once.
    ASSERT_EQ(Board()->LevelScoreList.size(), 14u);
    EXPECT_TRUE(Board()->CanShow());
    std::vector<size_t> made{Board()->spawnedFriends.size()};
    for (int step = 0; step < 2; ++step) {
        StepSeconds(DravikLBCanvas::BATCH_PAUSE_SECONDS);
        made.push_back(Board()->spawnedFriends.size());
    }
    EXPECT_EQ(made, (std::vector<size_t>{2, 8, 14}));
    // A second list reuses them all.
    StepSeconds(0.5);
    Order(4);
    EXPECT_EQ(Board()->spawnedFriends.size(), 14u);
}

TEST_F(LeaderboardTest, OnTheMapAFriendBeyondTheLastLevelIsLeftOutWithOneWarningAndOneBehindStandsWithThePlayer) {
    BackendKnows({{"Facebook.2002", "u-ann", "Ann", {{12, 10}}}, {"Facebook.3003", "u-bob", "Bob", {{75, 10}}}});
    LocalHas(40);
    Connect();
    auto* map = engine::GameObject::Create("friends")->AddComponent<DravikFriendsMap>();
    EXPECT_EQ(map->GetMapFriends(40).size(), 1u) << "Ann, at 12, stands at the player's 40";
    EXPECT_EQ(map->GetMapFriends(75).size(), 1u);
    EXPECT_TRUE(map->GetMapFriends(12).empty());
    // A level the store could only hold by mistake: the friend is not shown, and one line says why.
    Root().ScoreManager->userMaxLevelMap["u-bob"] = 20001;
    map->Initialize();
    EXPECT_TRUE(map->GetMapFriends(20001).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Facebook.3003-Bob score is  20001"), 1);
}

}  // namespace
}  // namespace social_test

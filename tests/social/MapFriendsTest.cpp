// Friends on the map as the player reads them, with friends from the loopback backend: markers on one level button
// stand apart from each other and from the player's own marker on the player's level, and beyond three (two beside
// the player) the last one drawn tells how many more stand there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "Scenes/SceneList.h"
#include "SocialFixture.h"
#include "ZorvSocial/DravikLb/DravikFriendsMap.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "support/ArtifactDir.h"

namespace social_test {
namespace {

constexpr int PLAYERS_LEVEL = 18;
constexpr int AHEAD = 20;

class MapFriendsTest : public SocialFixture {
protected:
    MapFriendsTest() : SocialFixture(540, 960) {
        engine::Random::Seed(20240310);
        GlobalData::LoadLevelData(false);
        SceneList::RegisterAll();
    }

    /// `count` friends whose best level is `level` ("<prefix>0", "<prefix>1", ...).
    static std::vector<Friend> FriendsAt(int level, int count, const std::string& prefix, int firstId) {
        std::vector<Friend> out;
        for (int i = 0; i < count; ++i) {
            const std::string id = std::to_string(firstId + i);
            out.push_back({"Facebook." + id, "u-" + id, prefix + std::to_string(i), {{level, 100 + i}}});
        }
        return out;
    }
    void OpenMap() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(SceneList::MAP));
        StepSeconds(1.0);
        ASSERT_TRUE(DravikFriendsMap::HasInstance());
        DravikFriendsMap::Instance()->Initialize();
        StepSeconds(0.5);
    }
    /// The markers drawn for `level`, left to right.
    static std::vector<DravikLBFriendUI*> Markers(int level) {
        std::vector<DravikLBFriendUI*> out;
        for (DravikLBFriendUI* marker : engine::FindObjectsOfType<DravikLBFriendUI>(false)) {
            if (marker->user.Score == level) out.push_back(marker);
        }
        std::sort(out.begin(), out.end(), [](DravikLBFriendUI* a, DravikLBFriendUI* b) { return X(a) < X(b); });
        return out;
    }
    static float X(const engine::Component* c) { return c->transform()->position().x; }
    /// The world width a marker's pin is drawn at.
    static float Width(const engine::GameObject* go) {
        const auto* pin = go->GetComponent<engine::SpriteRenderer>();
        return pin != nullptr && pin->sprite() ? pin->sprite()->worldSize().x * std::abs(go->transform()->lossyScale().x)
                                              : 0.0f;
    }
    void Shot(const std::string& name) {
        const std::string path = (testsupport::ArtifactDir("social-screens") / (name + ".png")).string();
        EXPECT_TRUE(host().SaveScreenshot(path)) << path;
    }
};

TEST_F(MapFriendsTest, MarkersStandApartAndBesideThePlayersOwnAndACrowdIsCounted) {
    std::vector<Friend> friends = FriendsAt(AHEAD, 3, "Ahead", 5100);
    for (Friend& f : FriendsAt(3, 6, "Back", 6100)) friends.push_back(f);
    BackendKnows(friends);
    LocalHas(PLAYERS_LEVEL);
    Connect();
    OpenMap();

    // Three friends ahead fan out over their level's button without covering each other.
    const std::vector<DravikLBFriendUI*> ahead = Markers(AHEAD);
    ASSERT_EQ(ahead.size(), 3u);
    for (DravikLBFriendUI* marker : ahead) EXPECT_EQ(marker->nameLabel->Get().rfind("Ahead", 0), 0u);
    for (size_t i = 1; i < ahead.size(); ++i) {
        EXPECT_GE(X(ahead[i]) - X(ahead[i - 1]), 0.9f * Width(ahead[i]->gameObject())) << "markers " << i - 1 << "," << i;
    }

    // Six behind stand at the player's level: two beside the player's marker, one on each side and clear of it,
    // the last drawn saying how many more there are.
    const std::vector<DravikLBFriendUI*> beside = Markers(PLAYERS_LEVEL);
    ASSERT_EQ(beside.size(), 2u);
    int counted = 0;
    for (DravikLBFriendUI* marker : beside) counted += marker->nameLabel->Get() == "+4";
    EXPECT_EQ(counted, 1);
    ASSERT_TRUE(LevelSelectController::HasInstance());
    engine::Transform* pin = LevelSelectController::Instance()->SquirrelIcon->transform()->Find("Pin");
    ASSERT_NE(pin, nullptr);
    const float pinX = pin->position().x;
    const float clear = 0.5f * (Width(pin->gameObject()) + Width(beside[0]->gameObject()));
    EXPECT_LE(X(beside[0]), pinX - 0.9f * clear);
    EXPECT_GE(X(beside[1]), pinX + 0.9f * clear);
    Shot("social-map-friends-crowd");
}

}  // namespace
}  // namespace social_test

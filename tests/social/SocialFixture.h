#pragma once
// The social screens' tests: a player identity on the loopback backend and identity service (the backend tests'
// fixture), friends the backend knows as social maps and scores, and the player's own local progress. Friends are
// given as the test's mock data; the download brings them into the score store and the social map as a real run
// would.
#include <map>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scenes/SocialScreens.h"
#include "backend/IdentityFixture.h"

namespace social_test {

class SocialFixture : public backend_test::IdentityFixture {
protected:
    /// A friend on the backend: their social account, backend id, name, best scores by level and photo address.
    struct Friend {
        std::string socialId;
        std::string userId;
        std::string name;
        std::map<int64_t, int64_t> scores;
        std::string photoUrl = {};
    };

    explicit SocialFixture(int width = 64, int height = 48) : IdentityFixture(width, height) {
        SocialScreens::RegisterPrefabs();
    }

    /// The backend knows `friends`; the player's own backend scores are `mine`.
    void BackendKnows(const std::vector<Friend>& friends, std::map<int64_t, int64_t> mine = {}) {
        backend().WithGame(GAME_ID, [&](auto& game) {
            for (const Friend& f : friends) {
                game.socialMaps[f.socialId] = {{"SocialId", f.socialId}, {"UserId", f.userId}, {"Name", f.name}};
                if (!f.photoUrl.empty()) game.socialMaps[f.socialId]["PhotoUrl"] = f.photoUrl;
                game.scores[f.userId] = f.scores;
            }
            const std::string me = std::string("Facebook.") + FB_USER;
            game.socialMaps[me] = {{"SocialId", me}, {"UserId", FIRST_ID}, {"Name", "Me"}};
            if (!mine.empty()) game.scores[FIRST_ID] = std::move(mine);
        });
        for (const Friend& f : friends) {
            const std::string prefix = "Facebook.";
            if (f.socialId.rfind(prefix, 0) == 0) fbFriends_.push_back(f.socialId.substr(prefix.size()));
        }
    }
    /// Levels 1..`unlocked` open, with these local bests.
    static void LocalHas(int unlocked, const std::map<int, int>& scores = {}) {
        LevelPlayerPrefs::SetUnlock(unlocked);
        for (const auto& [level, score] : scores) LevelPlayerPrefs::SetScore(level, score);
    }
    /// Logs in to the social network with the friends given and runs until their scores came down.
    void Connect() {
        LogInToFacebook(FB_TOKEN, fbFriends_);
        LaunchBackend();
        ASSERT_TRUE(StepUntil([&] { return backend().Count(LOAD) >= 2; }, 10.0));
        Settle();
    }

private:
    std::vector<std::string> fbFriends_;
};

}  // namespace social_test

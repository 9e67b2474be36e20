#pragma once
// What the backend client reads of the player's accounts: the social-network session (its user, access token,
// profile and friends), the platform game service (its player, id token and friends) and the platform sign-in's
// identity token. One place reads them from their managers, so the backend never depends on how those sessions
// are kept; a test may stand in for all of them at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zorv::Dravik {

class DravikAccounts {
public:
    DravikAccounts() = delete;

    struct Profile {
        std::string name;
        std::string email;
        std::string photoUrl;
    };
    /// One entry of the social network's list of the player's ids in the maker's other games.
    struct CrossId {
        std::string fbId;
        std::string gameId;
    };
    struct Facts {
        /// Logged in with a user id and an access token.
        bool facebookValid = false;
        /// The login was the automatic one at start, not one the player asked for.
        bool facebookSilent = false;
        std::string facebookUserId;
        std::string facebookToken;
        /// The current user's profile, once loaded.
        std::optional<Profile> facebookProfile;
        std::vector<std::string> facebookFriendIds;
        std::vector<CrossId> facebookCrossIds;

        /// The game-service facade exists.
        bool gameServiceExists = false;
        bool gameServiceConnected = false;
        /// Signed in with a player id and an id token (the sign-in policy's test).
        bool googleValid = false;
        bool googleSilent = false;
        std::string googlePlayerId;
        std::string googlePlayerName;
        std::string googleToken;
        std::vector<std::string> googleFriendIds;

        std::string appleToken;
    };

    /// The accounts as they stand now.
    static Facts Read();

    /// While set, Read answers this instead of asking the managers (tests that hand the backend plain tokens).
    static inline std::function<Facts()> sourceForTests;
};

}  // namespace Zorv::Dravik

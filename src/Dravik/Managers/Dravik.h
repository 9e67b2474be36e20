#pragma once
// The backend client's root: it keeps the identity pool, owns the five data managers (score store, social map,
// score loader, score saver, user data), turns a social-network login or a game-service sign-in into a login of the
// cloud identity, activates the managers once the player has a backend identity, and refreshes backend data at
// most every 10 minutes while an authenticated identity is connected. A silent login logs the identity in again
// at most every 120 hours; one the player asked for always does.
#include <string>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

namespace Zorv::Dravik {

class DravikScoreManager;
class DravikSocialMapManager;
class DravikScoreLoader;
class DravikScoreSaver;
class DravikUserDataManager;

class Dravik : public ZorvSingleton<Dravik> {
public:
    static constexpr bool ENABLED = true;
    static constexpr const char* PP_KEY_FB_USER_ID = "Dravik.FbLogin";
    static constexpr const char* EVENT_KEY_FB_LOGIN = "Dravik.FbLogin";
    static constexpr const char* EVENT_KEY_GOOGLE_LOGIN = "Dravik.GoogleLogin";
    /// A silent login logs the identity in again only after this long.
    static constexpr float LOGIN_CHECK_HOURS = 120.0f;
    /// Backend data are refreshed at most this often (device clock).
    static constexpr double REFRESH_MINUTES = 10.0;

    static inline engine::Event<> OnInitialized;
    static inline engine::Event<> OnConnected;
    /// Raised after each applied download.
    static inline engine::Event<> OnDataLoaded;

    Dravik() = default;

    /// Writes "Enabled!", keeps the pool id (the settings' one when none is given; never logged), adds the data
    /// managers, starts the identity login and runs both login checks once.
    void Initialize(const std::string& identityPoolId, bool verboseLogging);
    /// Stops the running activation sequence.
    void Save() override;
    /// Refreshes data (throttled), runs both login checks and renews stale credentials.
    void RefreshPause() override;

    /// The backend game id, as the transport read it; empty before.
    static std::string GameId();
    /// The cloud identity id; empty while there is none.
    std::string UserId() const;
    bool IsInitialized() const;
    bool IsConnected() const;
    bool IsAuthConnected() const;
    bool IsLoggedIn() const;
    /// False on the Amazon Underground flavour.
    static bool CAN_POST_SCORE();

    /// After a login produced an identity id: starts the activation sequence when the identity is authenticated.
    void Activate();
    /// After LogoutAll: the loader's and saver's timers are due again and the next refresh is not throttled.
    void UserLoggedOut();
    /// Loads own data at once (`first`), plans a batched download in 5 s, refreshes the friend lists and arms the
    /// first upload check in 25 s; at most every 10 minutes, only while authenticated and connected.
    void RefreshData(bool first);

    std::string IdentityPoolId;
    bool verboseLogging = false;
    engine::Ref<DravikScoreManager> ScoreManager;
    engine::Ref<DravikSocialMapManager> SocialMapManager;
    engine::Ref<DravikScoreLoader> ScoreLoader;
    engine::Ref<DravikScoreSaver> ScoreSaver;
    engine::Ref<DravikUserDataManager> UserDataManager;
    /// Device clock of the last refresh that ran its work.
    DateTime lastRefresh = DateTime::MinValue;
    /// Refreshes that ran their work in this run.
    int refreshes = 0;

private:
    void FbLoggedIn();
    void GoogleLoggedIn();
    void FbLoggedOut();
    void GoogleLogout();
    engine::Steps Activation();
};

}  // namespace Zorv::Dravik

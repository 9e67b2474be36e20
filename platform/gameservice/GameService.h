#pragma once
// platform::GameService: the phone platform's game service (Google Play Games) as the game's client of it sees it:
// initialise with a client configuration, authenticate with or without the platform's prompt, the local player
// (id, name, id token, avatar address), sign out, the player's achievements and their progress, leaderboard scores,
// and the platform's own achievement and leaderboard screens. Answers reach their callbacks later, on the main loop
// (Poll), never inside the call that asked.
//
// One service is current for the process: DesktopGameService by default (no game service on this desktop: every
// sign-in fails with a clear reason and the game plays on signed out), SandboxGameService when the game is started
// with --gameservice sandbox or a test installs one. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The outcomes of a sign-in, as the platform names them.
enum class SignInStatus {
    Success,
    UiSignInRequired,
    DeveloperError,
    NetworkError,
    InternalError,
    Canceled,
    AlreadyInProgress,
    Failed,
    NotAuthenticated
};

/// "Success", "UiSignInRequired", ...
const char* SignInStatusName(SignInStatus status);

/// The client configuration, in the order the platform's builder takes it.
struct GameServiceConfig {
    bool enableSavedGames = false;
    bool requestEmail = false;
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
    bool requestIdToken = false;
};

/// The signed-in player. `idToken` is a secret: it is never written to a log.
struct GameServicePlayer {
    std::string id;
    std::string userName;
    std::string idToken;
    std::string avatarUrl;
    bool authenticated = false;
};

struct GameServiceAchievement {
    std::string id;
    /// 0 to 100.
    double percentCompleted = 0.0;
};

class GameService {
public:
    virtual ~GameService() = default;
    /// "desktop" or "sandbox".
    virtual const char* Name() const = 0;
    /// The device has the service at all; a failure to sign in is then a fault, not the way of the device.
    virtual bool IsAvailable() const { return true; }
    /// Initialises the platform with `config`, switches its debug log on and makes it the active social platform.
    virtual void Initialize(const GameServiceConfig& config) = 0;
    /// Signs in: `silent` never shows the platform's prompt; otherwise it may prompt every time.
    virtual void Authenticate(bool silent, std::function<void(SignInStatus)> done) = 0;
    /// The local player of the last successful sign-in; none before one and after a sign-out.
    virtual std::optional<GameServicePlayer> LocalPlayer() const = 0;
    virtual void SignOut() = 0;
    /// The player's achievements as the platform holds them (empty on failure).
    virtual void LoadAchievements(std::function<void(std::vector<GameServiceAchievement>)> done) = 0;
    /// Reports progress (0 to 100) of one achievement; `done` hears whether the platform took it.
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    /// Opens one leaderboard's screen; all leaderboards when `leaderboardId` is none.
    virtual void ShowLeaderboardUI(const std::optional<std::string>& leaderboardId) = 0;
    /// One row centred on the player, public collection, all-time span: the player's own score, none when the player
    /// has none or the request failed.
    virtual void LoadPlayerCenteredScore(const std::string& leaderboardId,
                                         std::function<void(std::optional<int64_t>)> done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, std::function<void(bool)> done) = 0;
    /// Delivers the answers that are due; called once per frame.
    virtual void Poll() = 0;
    /// Poll would deliver nothing until a call queues an answer (and tells PollWork so): its poller may sleep.
    virtual bool PollIdle() const { return false; }

    /// The service of this process (a DesktopGameService until something else is installed or selected).
    static GameService& Current();
    /// Installs `service` as current; null goes back to the selected form.
    static void SetCurrent(std::shared_ptr<GameService> service);
    /// The service a --gameservice flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform

#pragma once
// platform::Social: the social network's SDK as the game's social session sees it: initialise with the app's
// settings, log in with read permissions, the current access token (user id, token text, granted permissions), log
// out, report the app's activation and the advertiser-tracking switch. Answers reach their callbacks later, on the
// main loop (Poll), never inside the call that asked.
//
// Graph requests are not part of this layer: the game sends them itself over engine::Http to the graph address of its
// settings asset, with the token of CurrentAccessToken, so that tests answer them from a loopback server.
//
// One SDK is current for the process: DesktopSocial by default (no social network on this desktop: every login fails
// with a clear reason and the game plays on as a guest), SandboxSocial when the game is started with
// --social sandbox or a test installs one. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What the SDK is initialised with; the app id and client token are configuration.
struct SocialInitOptions {
    std::string appId;
    std::string clientToken;
    std::string webLocale = "en_US";
};

/// The token of the logged-in user. `tokenString` is a secret: it is never written to a log.
struct SocialAccessToken {
    std::string userId;
    std::string tokenString;
    std::vector<std::string> permissions;
};

/// The outcome of a login: an error text, or cancelled, or neither (logged in); `rawResult` is the SDK's reply.
struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

class Social {
public:
    virtual ~Social() = default;
    /// "desktop" or "sandbox".
    virtual const char* Name() const = 0;
    /// Starts the SDK. `onHideUnity(shown)` hears the game being hidden or shown; `onInitComplete` runs once the SDK
    /// is ready (a later Poll).
    virtual void Init(const SocialInitOptions& options, std::function<void(bool shown)> onHideUnity,
                      std::function<void()> onInitComplete) = 0;
    virtual bool IsInitialized() const = 0;
    /// A user is logged in (a login kept from an earlier run counts once the SDK is initialised).
    virtual bool IsLoggedIn() const = 0;
    /// The current token; none while logged out.
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    /// Asks the user to log in granting `permissions`; `done` hears the outcome at a later Poll.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    /// Delivers the answers that are due; called once per frame.
    virtual void Poll() = 0;
    /// Poll would deliver nothing until a call queues an answer (and tells PollWork so): its poller may sleep.
    virtual bool PollIdle() const { return false; }

    /// The SDK of this process (a DesktopSocial until something else is installed or selected).
    static Social& Current();
    /// Installs `social` as current; null goes back to the selected form.
    static void SetCurrent(std::shared_ptr<Social> social);
    /// The SDK a --social flag names: "desktop" (the default) or "sandbox"; false for another name.
    static bool Select(const std::string& name);
};

}  // namespace platform

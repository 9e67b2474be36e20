#pragma once
// The player's messages through the social network: invites (app requests) to chosen friends, link shares of the
// game and posts to one friend (pokes), and when an invite last went out. The dialogs are the social network's own
// (platform::SocialDialogs, polled here once per frame); this class decides what they carry and how their answers
// are judged.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "platform/share/SocialDialogs.h"
#include "platform/PollWork.h"

class FbAppRequestManager : public Zorv::ZorvSingleton<FbAppRequestManager> {
public:
    using Callback = std::function<void(bool)>;

    /// The most recipients of one invite.
    static constexpr size_t MAX_FRIENDS = 50;
    /// Invites with a preset recipient list start at this highest unlocked level.
    static constexpr int MIN_INVITE_LEVEL = 25;
    static constexpr const char* FbLastInvitedKey = "FbAppRequestManager.LastInvited";
    static constexpr const char* LINK_NAME = "Plinkory";

    /// When an invite last succeeded (device clock).
    Zorv::DateTime lastInvited = Zorv::DateTime::MinValue;
    /// The first recipient list after a login keeps the table's order; later ones are shuffled.
    bool initialInvite = true;

    FbAppRequestManager() = default;

    /// After every completed social-network login: the next list keeps its order; lastInvited from the store.
    void Initialize();
    /// At least `hours` (fractional) have passed since the last successful invite.
    bool LastInvitedHoursGap(double hours) const;
    /// The promotion picture's address; none when it is not an https address.
    static std::optional<std::string> GetPicUri();
    /// Shares the game's link; `callback(ok)` may be empty.
    void ShareMe(Callback callback);
    /// A post to one friend; an empty `message` is the sharing text with its link. `result(ok)` may be empty.
    void Poke(const std::string& friendId, const std::string& message, Callback result);
    /// An invite to ToFbArray(false); `invitedCb(ok)` may be empty.
    void InviteAll(Callback invitedCb);
    /// The invite recipients: the loaded friends (with `includeFriends`), then the invitable friends, at most
    /// MAX_FRIENDS; none below MIN_INVITE_LEVEL (outside the test switch) or when there is nobody.
    std::optional<std::vector<std::string>> ToFbArray(bool includeFriends);
    /// An invite to `userTokens` (none: the player picks in the dialog), with no answer judged.
    void SendInvite(const std::optional<std::vector<std::string>>& userTokens, Callback callback);
    void SendInvite(const std::string& userToken, Callback callback);

protected:
    void Update() override;

private:
    // Wakes the sleeping poll when a service queues an answer.
    platform::PollWaker pollWaker_{[this] { WakeUpdate(); }};
    void SendRequest(const std::optional<std::vector<std::string>>& to,
                     std::function<void(const platform::AppRequestResult&)> judged);
};

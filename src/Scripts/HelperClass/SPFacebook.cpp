/*
 * Runs the player's session with the social network and passes SDK callbacks on as static events.
 * The profile and friends loads send a query through GraphRequest, turn the GraphReply into
 * FacebookUserInfo records and store them before raising the matching event, so listeners find the
 * tables current. A failed request takes the same route with an error text and leaves the tables
 * as they were. A login does not itself refresh the permissions or switch the account:
 * LoadPermissions and KeepAccount are separate calls.
 */
#include "Scripts/HelperClass/SPFacebook.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Scripts/HelperClass/SPFacebookSetting.h"
#include "ZorvSocial/UIHelper/SocialPhoto.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/net/Http.h"

namespace {

// The graph's own error text when the body is its error object, else the transport's.
std::string GraphError(const engine::HttpReply& reply, const nlohmann::json& body) {
    // An error member wins even over a successful transport. A body that is not JSON arrives as a
    // discarded value, is no object, and leaves the verdict to the transport below.
    if (body.is_object()) {
        if (auto it = body.find("error"); it != body.end()) {
            if (it->is_object()) {
                auto message = it->find("message");
                if (message != it->end() && message->is_string()) return message->get<std::string>();
            }
            return "the graph answered an error";
        }
    }
    if (reply.success) return {};
    // A failed reply with status 404 and no error text reads "HTTP 404", so a failure does not end
    // up with the empty text that means success.
    return reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error;
}

}  // namespace

void SPFacebook::Init() {
    ZorvSingleton::Init();
    const SPFacebookSetting& setting = SPFacebookSetting::Instance();
    platform::SocialInitOptions options;
    options.appId = setting.appId;
    options.clientToken = setting.clientToken;
    options.webLocale = "en_US";
    engine::Ref<SPFacebook> self(this);
    platform::Social::Current().Init(
        options,
        [self](bool shown) {
            if (self) OnFocusChangedAction.Invoke(shown);
        },
        [self] {
            if (!self) return;
            // Listeners hear that the SDK is ready before the activation is reported to it.
            OnInitCompleteAction.Invoke();
            platform::Social::Current().ActivateApp();
        });
}

void SPFacebook::Update() {
    platform::Social& social = platform::Social::Current();
    social.Poll();
    // The poll comes first, so sleep starts only once the SDK has nothing left to poll for.
    if (social.PollIdle()) SleepUpdate();  // until the network queues an answer (pollWaker_)
}

bool SPFacebook::IsLoggedIn() const {
    const platform::Social& social = platform::Social::Current();
    return social.IsInitialized() && social.IsLoggedIn();
}

std::string SPFacebook::UserId() const {
    // Empty too between a login and the first loaded profile. Logout keeps s_CurrentUser, so the
    // login test is what hides the old id afterwards.
    if (!IsLoggedIn() || !s_CurrentUser) return {};
    return s_CurrentUser->Id;
}

bool SPFacebook::HasFriendsPermission() const {
    // Judged by the list LoadPermissions last stored, not by the live token.
    return IsLoggedIn() && std::find(permissions.begin(), permissions.end(), PERMISSION_FRIENDS) != permissions.end();
}

std::vector<std::string> SPFacebook::friendsIds() const {
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    for (const auto& [id, user] : friends) ids.push_back(id);
    return ids;
}

const std::vector<FacebookUserInfo>& SPFacebook::ZorvInvitableFriendsList() {
    // The flag, not the list's size, records that the list was built, so an empty table is not
    // walked again. Users added to the table later do not appear until KeepAccount resets the
    // flag.
    if (!invitableListBuilt_) {
        invitableListBuilt_ = true;
        for (const auto& [id, user] : ZorvInvitableFriends) invitableList_.push_back(user);
    }
    return invitableList_;
}

void SPFacebook::Login() {
    OnLoginStarted.Invoke();
    engine::Ref<SPFacebook> self(this);
    platform::Social::Current().LogInWithReadPermissions({PERMISSION_FRIENDS, PERMISSION_EMAIL},
                                                         [self](const platform::SocialLoginResult& result) {
                                                             if (self) self->LoginCallback(result);
                                                         });
}

void SPFacebook::LoginCallback(const platform::SocialLoginResult& result) {
    // The outcome only: the raw reply may carry the token.
    const std::string outcome = !result.error.empty() ? result.error : result.cancelled ? "cancelled" : "logged in";
    engine::Log::Info("SPFacebook LoginCallback result: " + outcome);
    OnAuthCompleteAction.Invoke(result);
}

void SPFacebook::Logout() {
    // Listeners run before the SDK is asked to end the session.
    OnLogOut.Invoke();
    platform::Social::Current().LogOut();
}

void SPFacebook::LoadPermissions() {
    // Cleared first, so that without a token no earlier grants remain.
    permissions.clear();
    if (auto token = platform::Social::Current().CurrentAccessToken()) permissions = token->permissions;
}

void SPFacebook::KeepAccount(const std::string& userId) {
    // With "17" kept, another "17" changes nothing, while "42" empties the tables first. The first
    // id after start finds account_ empty and is merely recorded, so data loaded before that call
    // survives.
    if (userId == account_) return;
    if (!account_.empty()) {
        engine::Log::Info("SPFacebook: another account logged in; the last one's profile and friends are forgotten");
        // Pointers from GetFriendById end here.
        friends.clear();
        s_CurrentUser.reset();
        ZorvInvitableFriends.clear();
        invitableList_.clear();
        invitableListBuilt_ = false;
    }
    account_ = userId;
}

void SPFacebook::LoadUserData() {
    // This failure is raised inside the call, whereas the outcome of a request arrives on a later
    // frame; a listener must cope with both.
    if (!IsLoggedIn()) {
        engine::Log::Warning("Auth user before loadin data, fail event generated");
        FbUserDataResult result;
        result.Error = "not logged in";
        OnUserDataRequestCompleteAction.Invoke(result);
        return;
    }
    engine::Ref<SPFacebook> self(this);
    GraphRequest(PROFILE_QUERY, "GET", [self](const GraphReply& reply) {
        if (self) self->UserDataCallback(reply);
    });
}

void SPFacebook::UserDataCallback(const GraphReply& reply) {
    FbUserDataResult result;
    result.RawResult = reply.raw;
    // A cancelled reply may carry no error text, so it gets one here: success is judged below by
    // an empty Error.
    result.Error = reply.Failed() ? (reply.error.empty() ? "cancelled" : reply.error) : std::string();
    if (!reply.Failed()) {
        // Parsing with exceptions off turns malformed text into a discarded value, which FromJson
        // refuses like any other non-object.
        result.User = FacebookUserInfo::FromJson(nlohmann::json::parse(reply.raw, nullptr, false));
        if (!result.User) result.Error = "the profile reply holds no usable user";
    }
    result.IsSucceeded = result.Error.empty();
    if (result.IsSucceeded) {
        engine::Log::Info("result.RawResult: " + result.RawResult);
        // Replaced on success only; after a failed request the earlier profile stays.
        s_CurrentUser = result.User;
    } else {
        engine::Log::Warning("SPFacebook: the profile request failed: " + result.Error);
    }
    OnUserDataRequestCompleteAction.Invoke(result);
}

// A count of 50 gives "/me?fields=friends.limit(50).fields(...)", with FRIEND_FIELDS inside the
// last brackets. The count goes in as passed, without a range check.
std::string SPFacebook::FriendsQuery(int count) {
    return std::string("/me?fields=friends") + ".limit(" + std::to_string(count) + ")" + ".fields(" + FRIEND_FIELDS +
           ")";
}

void SPFacebook::LoadFriendsInfo(int count) {
    engine::Ref<SPFacebook> self(this);
    GraphRequest(FriendsQuery(count), "GET", [self](const GraphReply& reply) {
        if (self) self->FriendsDataCallback(reply);
    });
}

void SPFacebook::FriendsDataCallback(const GraphReply& reply) {
    FbFriendsResult result;
    result.RawResult = reply.raw;
    result.Error = reply.Failed() ? (reply.error.empty() ? "cancelled" : reply.error) : std::string();
    if (!reply.Failed()) {
        const nlohmann::json body = nlohmann::json::parse(reply.raw, nullptr, false);
        if (!body.is_object()) {
            result.Error = "the friends reply is not a graph object";
        } else if (auto list = body.find("friends"); list != body.end()) {
            // A player without friends in the game gets an empty list, or none at all.
            auto data = list->is_object() ? list->find("data") : list->end();
            // A friends member that is no object, or has no data array, ends as a success with no
            // friends rather than as an error.
            if (data != list->end() && data->is_array()) {
                size_t skipped = 0;
                for (const auto& entry : *data) {
                    // Counts the friends accepted, not the entries read: with 3 unusable ids among
                    // the first 5003 entries, the loop still gathers 5000. Entries after the stop
                    // are neither added nor counted as skipped.
                    if (result.Friends.size() >= MAX_FRIENDS_PER_REPLY) break;
                    if (auto user = FacebookUserInfo::FromJson(entry)) {
                        result.Friends.push_back(std::move(*user));
                    } else {
                        ++skipped;
                    }
                }
                if (skipped > 0) {
                    engine::Log::Warning("SPFacebook: " + std::to_string(skipped) +
                                         " friends without a usable id were left out");
                }
            }
        }
    }
    result.IsSucceeded = result.Error.empty();
    if (result.IsSucceeded) {
        // Merges instead of replacing: known friends are refreshed, and those absent from this
        // reply stay. If an id occurs twice in a reply, the later entry wins in the table, while
        // the event's list holds both.
        for (const FacebookUserInfo& user : result.Friends) friends.insert_or_assign(user.Id, user);
    } else {
        engine::Log::Warning("SPFacebook: the friends request failed: " + result.Error);
    }
    OnFriendsDataRequestCompleteAction.Invoke(result);
}

// The pointer leads into the map. Loading more friends keeps it valid, though the record behind it
// may be overwritten; clearing the table ends it.
const FacebookUserInfo* SPFacebook::GetFriendById(const std::string& fbId) const {
    auto it = friends.find(fbId);
    return it == friends.end() ? nullptr : &it->second;
}

void SPFacebook::EnableAdvertiserTracking(bool enable) {
    platform::Social::Current().SetAdvertiserTrackingEnabled(enable);
}

std::string SPFacebook::GetProfilePicUrl(const FacebookUserInfo& user) const {
    const std::string me = UserId();
    // The test for an empty id keeps a user without an id from matching a player who is not logged
    // in.
    const bool known = (!me.empty() && me == user.Id) || friends.count(user.Id) > 0;
    const std::optional<std::string> base = SPFacebookSetting::GraphBase();
    // The id is checked again because it goes into the address and the caller's record need not
    // come from FromJson.
    if (known && base && FacebookUserInfo::IsUsableId(user.Id))
        return *base + user.Id + "/picture?width=128&height=128";
    return user.PictureUrl;
}

void SPFacebook::LoadFbUserPhoto(const FacebookUserInfo& user, Zorv::DownloadImage::Handler downloaded, bool memory) {
    // A friend's picture address comes from the graph's reply: it takes the photo road, which fetches https only.
    SocialPhoto::Load(GetProfilePicUrl(user), std::move(downloaded), memory);
}

// GraphRequest sends its refusals through here, so a caller handles them like any failed reply:
// error set, raw empty. The call is queued on this object.
void SPFacebook::Fail(std::function<void(const GraphReply&)> done, std::string error) {
    // Never inside the asking call, as a request that went out would not be.
    engine::DelayedCalls::Add(this, 0.0f, [done = std::move(done), error = std::move(error)] {
        GraphReply reply;
        reply.error = error;
        if (done) done(reply);
    });
}

void SPFacebook::GraphRequest(const std::string& query, const std::string& method,
                              std::function<void(const GraphReply&)> done) {
    // Names are matched exactly, so "get" is refused. The first test that fails, of method,
    // address and token, decides the error text.
    if (method != "GET" && method != "POST" && method != "DELETE") {
        return Fail(std::move(done), "unknown graph method " + method);
    }
    const std::optional<std::string> base = SPFacebookSetting::GraphBase();
    if (!base) return Fail(std::move(done), "no graph address is configured");
    const std::optional<platform::SocialAccessToken> token = platform::Social::Current().CurrentAccessToken();
    if (!token || token->tokenString.empty()) return Fail(std::move(done), "no access token");
    // Leading slashes go because the path is appended straight to the base: "/me?fields=..."
    // becomes "me?fields=...".
    std::string path = query;
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    const std::string url = *base + path;
    engine::HttpOptions options;
    options.timeoutMs = GRAPH_TIMEOUT_MS;
    options.maxBodyBytes = MAX_REPLY_BYTES;
    // In a header, not the address: addresses reach the log.
    options.headers["Authorization"] = "Bearer " + token->tokenString;
    // Captures the caller's handler but not this object, so the handler must itself test whether
    // its target still exists, as the profile and friends loads do.
    auto answer = [done = std::move(done)](const engine::HttpReply& reply) {
        GraphReply graph;
        const nlohmann::json body = nlohmann::json::parse(reply.body, nullptr, false);
        graph.error = GraphError(reply, body);
        // The raw text is filled only without an error, so receivers need not expect both. A
        // successful body that is not JSON still passes here and is refused where it is parsed.
        if (graph.error.empty()) graph.raw = reply.body;
        if (done) done(graph);
    };
    if (method == "GET") {
        engine::Http::Get(url, std::move(answer), options);
    } else if (method == "POST") {
        // The body is empty: a POST's parameters travel in the query.
        engine::Http::Post(url, "", "application/x-www-form-urlencoded", std::move(answer), options);
    } else {
        // The graph takes a deletion as a POST that says so; our client has no DELETE.
        engine::Http::PostForm(url, {{"method", "delete"}}, std::move(answer), options);
    }
}

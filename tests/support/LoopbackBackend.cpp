/*
 * Plays the game's web backend on a loopback server. Handle notes down each POST, checks its
 * encrypted token, takes a matching scripted fault, lets Answer work on the in-memory data of the
 * game the token names, applies the fault and sends the JSON. Games, scripted faults and recorded
 * requests share mutex_; Authorise, TakeFault and the answer functions do not lock it themselves
 * and rely on Handle holding it. Stalls wait on a mutex of their own, so a reply held back does
 * not block other requests.
 */
#include "support/LoopbackBackend.h"

#include <chrono>
#include <ctime>

#include "DravikAPI/Setting/DravikCrypterSetting.h"
#include "ZorvLib/Serializers/ZorvBase64.h"
#include "ZorvLib/Serializers/ZorvCrypterAES.h"

namespace testsupport {
namespace {

using nlohmann::json;

template <class Json>
const Json& Member(const Json& object, const char* name) {
    // Stands in for a missing member. It is static because a reference to it is returned, and it
    // is null, so a range-for over a missing list runs zero times.
    static const Json none;
    if (!object.is_object()) return none;
    auto it = object.find(name);
    return it == object.end() ? none : *it;
}

// A missing member and one that is not a string both read as empty text, so callers test for empty
// alone.
template <class Json>
std::string Text(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    return value.is_string() ? value.template get<std::string>() : std::string();
}

// Counts a JSON true alone; 1 or "true" reads as false.
bool Flag(const json& object, const char* name) {
    const json& value = Member(object, name);
    return value.is_boolean() && value.get<bool>();
}

// The Status in here is separate from the HTTP status: 0 means success, and a refusal such as 2
// still travels with HTTP 200.
json Envelope(int status, const std::string& error) { return json{{"Status", status}, {"ErrorMessage", error}}; }

constexpr size_t SAVE_PAGE = 1000;

json ScoresOf(const LoopbackBackend::Game& game, const std::string& userId) {
    json list = json::array();
    auto it = game.scores.find(userId);
    if (it == game.scores.end()) return list;
    for (const auto& [level, score] : it->second) {
        // The cap is per user, so a LoadScore reply covering several users can hold more than 1000
        // scores.
        if (list.size() >= 1000) break;
        list.push_back({{"LevelId", level}, {"UserId", userId}, {"ScoreValue", score}});
    }
    return list;
}

}  // namespace

std::optional<LoopbackBackend::Secrets> LoopbackBackend::SecretsFromAssets() {
    std::optional<Zorv::Dravik::DravikCrypterSetting> setting = Zorv::Dravik::DravikCrypterSetting::Load();
    if (!setting) return std::nullopt;
    Secrets secrets;
    std::string error;
    if (!setting->Complete(secrets.key, secrets.vector, error)) return std::nullopt;
    return secrets;
}

LoopbackBackend::LoopbackBackend(Secrets secrets, LoopbackServer::Scheme scheme)
    : secrets_(secrets), server_(scheme) {
    // The pattern takes every POST path, so an unknown one also passes through the token check and
    // is recorded before Answer gives it a 404.
    server_.Server().Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
}

// Wakes stalled handlers before stopping the server, so shutdown need not sit out their stalls.
// With stopping_ set, a stall that begins after the wake-up ends at once too.
LoopbackBackend::~LoopbackBackend() {
    {
        std::lock_guard lock(stallMutex_);
        stopping_ = true;
    }
    ReleaseStalls();
    server_.Stop();
}

// Adding an id again replaces that game, dropping its scores, devices and links.
void LoopbackBackend::AddGame(const std::string& gameId, const std::string& password) {
    std::lock_guard lock(mutex_);
    games_[gameId] = Game{};
    games_[gameId].password = password;
}

// The edit runs under the lock requests are answered under, so no request sees it half done. An
// unknown id creates the game.
void LoopbackBackend::WithGame(const std::string& gameId, const std::function<void(Game&)>& edit) {
    std::lock_guard lock(mutex_);
    edit(games_[gameId]);
}

// Hands out a copy that can be read without the lock. Unlike WithGame, an unknown id gives an
// empty game and adds nothing.
LoopbackBackend::Game LoopbackBackend::GameCopy(const std::string& gameId) const {
    std::lock_guard lock(mutex_);
    auto it = games_.find(gameId);
    return it == games_.end() ? Game{} : it->second;
}

void LoopbackBackend::Script(const std::string& path, Fault fault, int times) {
    std::lock_guard lock(mutex_);
    scripted_.push_back({path, std::move(fault), times});
}

void LoopbackBackend::ReleaseStalls() {
    {
        std::lock_guard lock(stallMutex_);
        // A count rather than a flag: it frees the stalls waiting now, while one that starts later
        // notes the new count and waits its own time.
        ++releases_;
    }
    stallWake_.notify_all();
}

bool LoopbackBackend::Start() { return server_.Start(); }

std::vector<LoopbackBackend::Request> LoopbackBackend::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackBackend::Count(const std::string& path) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const Request& request : requests_) n += request.path == path;
    return n;
}

void LoopbackBackend::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

// Takes exactly the form 2024-03-10T12:00:00, which gives 1710072000000; a trailing Z or fraction
// is refused by the length check. timegm reads the parts as UTC whatever the machine's time zone.
std::optional<int64_t> LoopbackBackend::ParseTokenTime(const std::string& text) {
    std::tm parts{};
    if (text.size() != 19 || text[10] != 'T') return std::nullopt;
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return static_cast<int64_t>(timegm(&parts)) * 1000;
}

// Returns 200 or 401. The token is handed back even when a later check refuses it, so the recorded
// request shows what was sent; it is null when it could not be decrypted or is not an object.
int LoopbackBackend::Authorise(const httplib::Request& req, nlohmann::ordered_json& token) const {
    if (req.get_header_value("bubbleid") != "1") return 401;
    std::vector<uint8_t> sealed;
    if (!Zorv::ZorvBase64::TryDecode(req.get_header_value("bubble"), sealed) || sealed.empty()) return 401;
    try {
        std::vector<uint8_t> plain = Zorv::ZorvCrypterAES::DecryptBytes(sealed, secrets_.key, secrets_.vector);
        token = nlohmann::ordered_json::parse(std::string(plain.begin(), plain.end()), nullptr, false);
    } catch (const std::exception&) {
        return 401;
    }
    if (token.is_discarded() || !token.is_object()) {
        token = nullptr;
        return 401;
    }
    // Member returns an ordered_json here, so this binds to a converted copy, which lives as long
    // as the reference.
    const json& handler = Member(token, "HandlerId");
    if (!handler.is_number_integer() || handler.get<int>() != 1) return 401;
    auto game = games_.find(Text(token, "GameId"));
    if (game == games_.end() || Text(token, "SecretKey") != game->second.password) return 401;
    std::optional<int64_t> sent = ParseTokenTime(Text(token, "NowUtcISO"));
    if (!sent) return 401;
    // 0 in nowMs_ means the real clock; another value is the time the token is judged against.
    const int64_t now = nowMs_ != 0 ? nowMs_.load()
                                     : std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count();
    // Early and late count alike: with a tolerance of 60 seconds, 60000 ms either way passes and
    // 60001 does not.
    if (std::llabs(now - *sent) > static_cast<int64_t>(toleranceSeconds_) * 1000) return 401;
    return 200;
}

// The first match in scripted order wins, and an empty path matches any request. A fault with
// times 2 serves two requests and is then removed, letting the next match take over; times of 1 or
// less serves one.
std::optional<LoopbackBackend::Fault> LoopbackBackend::TakeFault(const std::string& path) {
    for (auto it = scripted_.begin(); it != scripted_.end(); ++it) {
        if (!it->path.empty() && it->path != path) continue;
        Fault fault = it->fault;
        if (--it->times <= 0) scripted_.erase(it);
        return fault;
    }
    return std::nullopt;
}

void LoopbackBackend::Stall(double seconds) {
    std::unique_lock lock(stallMutex_);
    const uint64_t seen = releases_;
    // The predicate keeps a spurious wake-up from ending the stall early.
    stallWake_.wait_for(lock, std::chrono::duration<double>(seconds),
                        [this, seen] { return stopping_ || releases_ != seen; });
}

void LoopbackBackend::Handle(const httplib::Request& req, httplib::Response& res) {
    Request record;
    record.path = req.path;
    for (const auto& [name, value] : req.headers) record.headers[name] = value;
    record.body = req.body;
    record.json = json::parse(req.body, nullptr, false);
    if (record.json.is_discarded()) record.json = nullptr;

    std::optional<Fault> fault;
    json reply;
    int status = 200;
    {
        // One lock covers check, answer and recording, so requests change the game data one at a
        // time.
        std::lock_guard lock(mutex_);
        nlohmann::ordered_json ordered;
        status = Authorise(req, ordered);
        record.token = ordered;
        const json token = ordered.is_object() ? json::parse(ordered.dump()) : json();
        // Taken before the status is looked at, so a refused request uses up a scripted fault as
        // well.
        fault = TakeFault(req.path);
        if (status != 200) {
            reply = Envelope(status, "Unauthorized");
        } else if (!record.json.is_object()) {
            status = 400;
            reply = Envelope(status, "The body is not a JSON object");
        } else if (Text(record.json, "GameId") != Text(token, "GameId")) {
            status = 403;
            reply = Envelope(status, "The body names another game than the token");
        } else {
            // Reached only once token and body agree on the game, so refused requests leave the
            // game data alone.
            reply = Answer(req.path, games_[Text(token, "GameId")], record.json, status);
        }
        // The answer is already worked out, so a save that gets a scripted failure has still
        // stored its data, as if the reply were lost on the way. An HTTP fault comes last and
        // replaces the whole reply, edits included.
        if (fault) {
            if (fault->edit) fault->edit(reply);
            if (fault->envelopeStatus) {
                reply["Status"] = *fault->envelopeStatus;
                reply["ErrorMessage"] = "Scripted failure " + std::to_string(*fault->envelopeStatus);
            }
            if (fault->status != 0) {
                status = fault->status;
                reply = Envelope(status, "Scripted HTTP " + std::to_string(status));
            }
        }
        record.status = status;
        // Recorded before the stall, so a test can see the request while its reply is still held
        // back.
        requests_.push_back(record);
    }
    if (fault && fault->stallSeconds > 0.0) Stall(fault->stallSeconds);
    res.status = status;
    // A scripted body is sent as it stands, so it can be broken JSON; it keeps the status settled
    // above.
    res.set_content(fault && fault->body ? *fault->body : reply.dump(), "application/json; charset=utf-8");
}

json LoopbackBackend::Answer(const std::string& path, Game& game, const json& body, int& status) {
    if (path == "/UserDeviceSyncAPI/") return UserDeviceSync(game, body);
    if (path == "/LoadScoreAPI/") return LoadScore(games_, game, body);
    if (path == "/SaveScoreAPI/") return SaveScore(game, body);
    if (path == "/LinkFriendsAPI/get") return GetLinkFriends(game, body);
    if (path == "/LinkFriendsAPI/save") return SaveLinkFriend(game, body, status);
    if (path == "/TourneyAPI/") return Envelope(0, "");
    status = 404;
    return Envelope(status, "No such API");
}

json LoopbackBackend::UserDeviceSync(Game& game, const json& body) {
    const std::string advId = Text(body, "AdvId");
    if (advId.empty()) return Envelope(2, "AdvId is missing");
    const json& save = Member(body, "ToSaveDevice");
    if (save.is_object()) {
        json& stored = game.devices[advId];
        if (!stored.is_object()) stored = json::object();
        for (const auto& [key, value] : save.items()) {
            // A null leaves the stored field alone: {"A":1,"B":2} merged with {"A":null,"B":3}
            // gives {"A":1,"B":3}.
            if (!value.is_null()) stored[key] = value;
        }
    }
    json reply = Envelope(0, "");
    // A save gets the merged device back even without OpGetDevice.
    if (Flag(body, "OpGetDevice") || save.is_object()) {
        auto device = game.devices.find(advId);
        if (device != game.devices.end()) reply["MyDevice"] = device->second;
    }
    if (Flag(body, "OpGetPurchase")) {
        auto purchase = game.purchases.find(advId);
        reply["MyPurchase"] = purchase != game.purchases.end()
                                  ? purchase->second
                                  : json{{"TierValue", 0.0}, {"BestTime", 0}, {"BestDay", 0}};
    }
    if (Flag(body, "OpGetGameConfig") && !game.config.is_null()) reply["GameConfig"] = game.config;
    return reply;
}

// Ids that lead nowhere are skipped without an error, and empty lists are left out, so a request
// that finds nothing gets {}.
json LoopbackBackend::LoadScore(const std::map<std::string, Game>& games, Game& game, const json& body) {
    json reply = json::object();
    json maps = json::array();
    json scores = json::array();
    auto addScores = [&](const std::string& user) {
        for (json& score : ScoresOf(game, user)) scores.push_back(std::move(score));
    };
    const std::string me = Text(body, "UserId");
    if (!me.empty()) {
        addScores(me);
        if (auto data = game.userData.find(me); data != game.userData.end()) reply["MyUserData"] = data->second;
    }
    for (const json& id : Member(body, "SocialIds")) {
        if (!id.is_string()) continue;
        auto map = game.socialMaps.find(id.get<std::string>());
        if (map == game.socialMaps.end()) continue;
        maps.push_back(map->second);
        addScores(Text(map->second, "UserId"));
    }
    for (const json& id : Member(body, "FriendUserIds")) {
        if (id.is_string()) addScores(id.get<std::string>());
    }
    json cross = json::array();
    for (const json& key : Member(body, "CrossPromoIds")) {
        // Goes from the other game's social id to its user id and then to that user's data; a gap
        // at any step drops the key.
        auto other = games.find(Text(key, "GameId"));
        if (other == games.end()) continue;
        auto map = other->second.socialMaps.find(Text(key, "SocialId"));
        if (map == other->second.socialMaps.end()) continue;
        auto data = other->second.userData.find(Text(map->second, "UserId"));
        if (data != other->second.userData.end()) cross.push_back(data->second);
    }
    if (!maps.empty()) reply["SocialMaps"] = maps;
    if (!scores.empty()) reply["Scores"] = scores;
    if (!cross.empty()) reply["CrossUserData"] = cross;
    return reply;
}

json LoopbackBackend::SaveScore(Game& game, const json& body) {
    const std::string me = Text(body, "UserId");
    if (me.empty()) return Envelope(2, "UserId is missing");
    json maps = json::array();
    for (const json& map : Member(body, "SocialMaps")) {
        const std::string socialId = Text(map, "SocialId");
        if (socialId.empty()) continue;
        json stored = map;
        // The map is filed under the sender, whatever UserId it carried.
        stored["UserId"] = me;
        game.socialMaps[socialId] = stored;
        maps.push_back(stored);
    }
    // One page of scores is stored per call; the reply hands back what this call stored, so a full page tells
    // the client that more remain.
    json saved = json::array();
    for (const json& score : Member(body, "Scores")) {
        // Counts what was stored, not what was sent: 1003 scores with 3 malformed ones still fill
        // the page with 1000.
        if (saved.size() >= SAVE_PAGE) break;
        const json& level = Member(score, "LevelId");
        const json& value = Member(score, "ScoreValue");
        if (!level.is_number_integer() || !value.is_number_integer()) continue;
        int64_t& best = game.scores[me][level.get<int64_t>()];
        // A new level starts at 0 and the best does not go down: saving 120 and then 80 keeps 120,
        // and the reply says 120.
        best = std::max(best, value.get<int64_t>());
        saved.push_back({{"LevelId", level}, {"UserId", me}, {"ScoreValue", best}});
    }
    const json& data = Member(body, "MyData");
    // Replaces the user's data whole, unlike the field-by-field merge of devices.
    if (data.is_object()) game.userData[me] = data;
    json reply = {{"MyDataSaved", data.is_object()}};
    if (!maps.empty()) reply["SocialMaps"] = maps;
    if (!saved.empty()) reply["Scores"] = saved;
    return reply;
}

json LoopbackBackend::GetLinkFriends(Game& game, const json& body) {
    const std::string me = Text(body, "UserId");
    if (me.empty()) return Envelope(2, "UserId is missing");
    json list = json::array();
    for (const json& link : game.links) {
        // A link shows up for both of its ends, whoever saved it.
        if (Text(link, "UserId") == me || Text(link, "FriendId") == me) list.push_back(link);
    }
    json reply = Envelope(0, "");
    reply["linkFriends"] = list;
    return reply;
}

json LoopbackBackend::SaveLinkFriend(Game& game, const json& body, int& status) {
    const std::string user = Text(body, "UserId");
    const std::string friendId = Text(body, "FriendId");
    if (user.empty() || friendId.empty()) {
        status = 200;
        return Envelope(2, "A link needs a UserId and a FriendId");
    }
    bool replaced = false;
    for (json& link : game.links) {
        // The pair has a direction: A to B and B to A are two links, and saving A to B again
        // replaces the first of these.
        if (Text(link, "UserId") == user && Text(link, "FriendId") == friendId) {
            link = body;
            replaced = true;
        }
    }
    if (!replaced) game.links.push_back(body);
    json reply = Envelope(0, "");
    reply["linkFriend"] = body;
    return reply;
}

}  // namespace testsupport

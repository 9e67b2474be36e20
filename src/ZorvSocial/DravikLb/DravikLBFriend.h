#pragma once
// One friend as the leaderboard and the level map show them: who (the social-map id and the backend user id),
// what they are ranked by (a level's best score or the highest level, as the list says), their name and photo.
// An invitable friend is a social-network friend who does not play yet and always ranks first.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "ZorvLib/Core/Texture2D.h"

class DravikLBFriend {
public:
    using PhotoHandler = std::function<void(std::shared_ptr<Zorv::Texture2D>)>;

    static constexpr const char* FACEBOOK_PREFIX = "Facebook.";
    static constexpr const char* GOOGLE_PREFIX = "Google.";
    /// An invitable friend's score, so that they sort above everyone.
    static constexpr int64_t INVITABLE_SCORE = std::numeric_limits<int32_t>::max();

    int64_t Score = 0;
    std::string SocialId;
    /// Empty for an invitable friend.
    std::string UserId;
    std::string Name;
    /// May be empty.
    std::string PhotoUrl;
    bool IsInvitable = false;
    bool IsTopRanker = false;

    DravikLBFriend() = default;
    /// A friend who plays, from their social-map entry's fields.
    DravikLBFriend(std::string socialId, std::string userId, std::string name, std::string photoUrl, int64_t score);
    /// A social-network friend to invite.
    static DravikLBFriend Invitable(const std::string& fbId, const std::string& name, const std::string& photoUrl);

    bool IsFbUser() const;
    /// The social-network id; empty for others.
    std::string GetFbId() const;
    bool IsNativeUser() const;
    /// The game-service player id; empty for others.
    std::string GetNativeId() const;
    /// The friend's highest level with a backend score; for the player's own entry at least the highest unlocked
    /// level minus one. 0 without the backend client.
    int64_t GetMaxLevel() const;
    /// The friend's photo, from the photo address, else the social network's record, else the game service's
    /// avatar for the signed-in player; none when there is no source.
    void LoadPhoto(PhotoHandler downloaded) const;
    /// The friend is the player (their backend ids are equal and known).
    bool IsMe() const;

    std::string ToString() const;
};

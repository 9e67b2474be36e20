#pragma once
// A friend as the friends map shows them: who, how far they got, and what their marker shows.
#include <string>

struct DravikLBFriend {
    std::string id;
    std::string name;
    /// The friend's highest unlocked level.
    int level = 0;
    /// Address of the friend's photo; empty when none.
    std::string photoUrl;
    /// The friend leads the leaderboard (the crown on the marker).
    bool isWinner = false;
};

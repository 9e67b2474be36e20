#pragma once
// Least form of the friends leaderboard's canvas until the social subsystem is built: with no social login there
// are no friends to rank, so it never has anything to show and answers at once.
#include <functional>

#include "engine/core/Component.h"

class DravikLBCanvas : public engine::Component {
public:
    /// Asks the leaderboard to load; `onDone` comes at once (CanShow stays false).
    void Show(const std::function<void()>& onDone);
    bool CanShow() const { return false; }
    /// Loads asked for (tests).
    int showsAsked = 0;
};

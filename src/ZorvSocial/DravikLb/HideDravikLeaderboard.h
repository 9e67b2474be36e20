#pragma once
// Closes the friends leaderboard whenever its object is enabled.
#include "engine/core/Component.h"

class HideDravikLeaderboard : public engine::Component {
public:
    /// Slides the router's leaderboard panel out (nothing without the router or while it is hidden).
    static void CloseLeaderboard();

protected:
    void OnEnable() override;
};

#pragma once
// Opens the friends leaderboard when its object is enabled (after a second when asked to), only with the friends
// permission when asked to; closes it again when disabled.
#include <optional>

#include "engine/core/Component.h"

class ShowDravikLeaderboard : public engine::Component {
public:
    static constexpr float DELAY_SECONDS = 1.0f;

    bool showOnlyIfFBConnected = false;
    float addDelay = 0.0f;
    std::optional<int> tweenId;

    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Open();
};

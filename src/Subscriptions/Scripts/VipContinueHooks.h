#pragma once
// What a level's continue offer asks of the VIP pass: whether one of today's two free continues is left while the
// pass runs, and taking one.
struct GameplayHooks;

namespace Subscriptions {

class VipContinueHooks {
public:
    VipContinueHooks() = delete;

    static void Install(GameplayHooks& hooks);
};

}  // namespace Subscriptions

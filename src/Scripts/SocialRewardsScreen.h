#pragma once
// The free-rewards screen as a scene places it: a window over a dimmed backdrop with one row per social action
// (log in, invite, post, watch a video) and its reward, a column for the collect cards of the actions that
// succeeded, and the close button; and the packaged collect card "SocialRewardCard".
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SocialRewardsScreen {
public:
    SocialRewardsScreen() = delete;

    static constexpr const char* CARD = "SocialRewardCard";

    /// Files the collect card.
    static void Register();
    /// Makes the screen under `parent`, its panel hidden.
    static engine::GameObject* Build(engine::Transform* parent);
    /// Makes one collect card under `parent`, inactive.
    static engine::GameObject* BuildCard(engine::Transform* parent);
};

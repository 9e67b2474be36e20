#pragma once
// While the home screen or the map shows, the game scene's first-entry work that no picture plan covers is done ahead, one piece a
// frame so that no map frame grows by more than a clip's decoding: the level's sound effects are decoded into the
// audio cache and the figures the level may show (the player's unlocked characters, baby birds, dragons and
// animals) have their rigs read into the rig cache. The level then finds them there; anything not yet done when
// the player starts a level is simply done by the level, as before.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

class GameSceneWarmUp : public engine::Component {
public:
    /// Map frames left alone first: the map's own first frames carry its own pictures.
    static constexpr int QUIET_FRAMES = 2;

    /// Everything it set out to do, in order: "clip:<resource>" and "rig:<figure>" (tests).
    const std::vector<std::string>& jobs() const { return jobs_; }
    bool done() const { return started_ && next_ >= jobs_.size(); }

    /// The jobs for the player as things stand: every sound of the level's catalogue, then each unlocked figure.
    static std::vector<std::string> Jobs();

    void Update() override;

private:
    void Run(const std::string& job);

    std::vector<std::string> jobs_;
    size_t next_ = 0;
    int frames_ = 0;
    bool started_ = false;
    engine::Ref<engine::SkeletonAnimation> reader_;
};

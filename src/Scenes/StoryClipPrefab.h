#pragma once
// The story clip's mini-scene, a prefab: happy baby birds and their friends, a dragon flying in with its rider,
// the friends turning sad, a puff of smoke in which they vanish and the trapped animals appear, and the baby
// birds carried off. The root's own state machine is the timeline; its clip events call PlayClip's cues. The
// prefab brings its own camera, so it plays on an empty scene.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class StoryClipPrefab {
public:
    static constexpr const char* NAME = "StoryClip";
    /// Seconds from the first frame to the last move of the timeline.
    static constexpr float LENGTH_SECONDS = 13.5f;

    static void Register();
    static engine::GameObject* Build(engine::Transform* parent);
};

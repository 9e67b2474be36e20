#pragma once
// The break screen of the gold piggy bank: the bank over a dimmed backdrop that cracks open ("Break") and, once
// closed again, waits whole for the next break ("Entry"). Made on the first break a map button sees, reused after.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlaneTweener;
namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class PiggyBreakAnimation : public engine::Component {
public:
    static constexpr const char* PREFAB_NAME = "PiggyBreakanimation";

    engine::Ref<PlaneTweener> tweener;
    /// The bank's picture that plays "Break" and "Entry".
    engine::Ref<engine::RectTransform> skeletonGraphic;
    /// The bank whole and its two halves.
    engine::Ref<engine::GameObject> wholeBank;
    engine::Ref<engine::GameObject> brokenBank;
    /// Where the paid gems fly from.
    engine::Ref<engine::Transform> positionReference;

    engine::RectTransform* GetSkeletonGraphic() const { return skeletonGraphic.get(); }
    engine::Transform* GetPositionRef() const { return positionReference.get(); }

    void Show(std::function<void()> callback);
    void Close(std::function<void()> callback);
    /// Plays one of the bank's two moves.
    void Play(const std::string& animName);

    std::string lastAnim;
};

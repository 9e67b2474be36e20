#pragma once
// The event screen: three tier boxes side by side (the tier to claim, the next and the one after), a countdown of
// the event's time, and a close control. After a claim the boxes slide one place to the left and the claimed box
// re-enters on the right with the next tier; exactly one slide of each rotation re-binds the boxes.
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class PlaneTweener;
class ZorvText;

namespace EndlessTreasure {

class ET_Box;

class ET_UI : public Zorv::ZorvUpdater {
public:
    /// Seconds (scaled) a box waits before it slides.
    static constexpr float SLIDE_WAIT = 0.15f;
    static constexpr float ROTATE_SECONDS = 0.35f;

    engine::Ref<ZorvText> timerText;
    engine::Ref<ET_Box> currentTierBox;
    engine::Ref<ET_Box> lockedTierBox1;
    engine::Ref<ET_Box> lockedTierBox2;
    engine::Ref<engine::Transform> pos1;
    engine::Ref<engine::Transform> pos2;
    engine::Ref<engine::Transform> pos3;
    /// Where a claimed box waits, hidden, before it re-enters at pos3.
    engine::Ref<engine::Transform> pos4;
    engine::Ref<PlaneTweener> tweener;

    void Show();
    void moveToFirst();
    /// Closes the panel; at the end the screen is destroyed and the manager told.
    void Close();
    void ZorvUpdate() override;

private:
    void Slide(ET_Box* box, engine::Transform* to, float seconds, bool rebind);
    void Rebind();
    bool closing_ = false;
};

}  // namespace EndlessTreasure

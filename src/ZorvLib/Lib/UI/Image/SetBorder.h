#pragma once
// Insets its rectangle from its parent's by `border` canvas units on every side, or only at the top
// (`setHeaderOnly`). Applied on the frame after it is enabled, after its size changed, after QueueRefresh and after
// SetNewBorder.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class SetBorder : public engine::Component {
public:
    static constexpr float DEFAULT_BORDER = 100.0f;

    engine::Ref<engine::RectTransform> rt;
    float border = DEFAULT_BORDER;
    bool setHeaderOnly = false;
    bool triggerRefresh = false;

    void QueueRefresh() { triggerRefresh = true; }
    /// Stores `val` as the border and queues a refresh.
    void SetNewBorder(float val);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

#pragma once
// The gem shop's list: its active children stacked from the top with a gap, the list as tall as they are, so rows
// that come and go (the VIP section, the level-up row, the rate row) leave no hole. A row may carry the condition
// on which it shows, checked every frame, and a step run each time it comes into view.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShopRowStack : public engine::Component {
public:
    /// Canvas units between two rows.
    float spacing = 16.0f;
    /// Canvas units above the first row and below the last (room for badges that hang over a row's edge).
    float padding = 0.0f;

    /// `row` (a child of the list) shows only while `shown` holds; `onShow`, when given, runs each time it comes
    /// into view, also when the list itself comes back with the row in it.
    void AddConditionalRow(engine::GameObject* row, std::function<bool()> shown, std::function<void()> onShow = {});
    /// Applies the conditions and stacks the rows now.
    void Refresh();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct ConditionalRow {
        engine::Ref<engine::GameObject> row;
        std::function<bool()> shown;
        std::function<void()> onShow;
    };
    void ApplyConditions(bool listCameBack);
    void Stack();

    std::vector<ConditionalRow> conditionalRows_;
};

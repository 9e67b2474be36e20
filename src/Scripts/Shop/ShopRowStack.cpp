/*
 * Decides which rows show, then stacks the active children and fits the list's height to them.
 * Both steps run on enable and again in every LateUpdate, so writes are skipped when nothing
 * changed.
 */
#include "Scripts/Shop/ShopRowStack.h"

#include "engine/ui/RectTransform.h"

void ShopRowStack::AddConditionalRow(engine::GameObject* row, std::function<bool()> shown,
                                     std::function<void()> onShow) {
    conditionalRows_.push_back({engine::Ref<engine::GameObject>(row), std::move(shown), std::move(onShow)});
}

void ShopRowStack::OnEnable() {
    // True makes onShow run also for rows that stayed active while the list was away.
    ApplyConditions(true);
    Stack();
}

void ShopRowStack::LateUpdate() { Refresh(); }

void ShopRowStack::Refresh() {
    ApplyConditions(false);
    Stack();
}

void ShopRowStack::ApplyConditions(bool listCameBack) {
    for (const ConditionalRow& c : conditionalRows_) {
        if (!c.row) continue;
        // A row without a condition always shows.
        const bool wanted = !c.shown || c.shown();
        // Read before SetActive, as the test below needs the earlier state.
        const bool was = c.row->activeSelf();
        if (was != wanted) c.row->SetActive(wanted);
        if (wanted && (listCameBack || !was) && c.onShow) c.onShow();
    }
}

void ShopRowStack::Stack() {
    auto* list = engine::RectTransform::Of(this);
    if (list == nullptr) return;
    float used = padding;
    bool first = true;
    for (engine::Transform* child : list->children()) {
        auto* row = dynamic_cast<engine::RectTransform*>(child);
        if (row == nullptr || !row->gameObject()->activeSelf()) continue;
        if (!first) used += spacing;
        first = false;
        const float height = row->rect().height;
        row->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // With no padding, spacing 16 and two rows 100 high with pivot 0.5, the rows sit at -50
        // and -166, and the list becomes 216 high.
        const engine::Vec2 at{0.0f, -(used + height * (1.0f - row->pivot().y))};
        if (row->anchoredPosition() != at) row->SetAnchoredPosition(at);
        used += height;
    }
    used += padding;
    if (list->rect().height != used) list->SetSizeWithCurrentAnchors(1, used);
}

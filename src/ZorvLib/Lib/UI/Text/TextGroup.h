#pragma once
// TextGroup: puts the ZorvText of its object into a named group of TextGroupGlobal while enabled, so that labels
// standing side by side (tab titles, the buttons of one panel) share one font size. It notices a new text or a
// resized rect and asks the registry for a recompute on its next tick (every frame, real time).
#include <string>

#include "ZorvLib/Core/ZorvUpdater.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/Ref.h"

namespace Zorv {

class TextGroup : public ZorvUpdater {
public:
    TextGroup() = default;
    explicit TextGroup(std::string groupName) : groupName(std::move(groupName)) {}

    /// The group the label belongs to; empty: none.
    std::string groupName = "Default";
    engine::Ref<ZorvText> zorvText;
    bool refreshPending = false;

    /// Marks the label dirty; the next tick queues a recompute.
    void Refresh() { refreshPending = true; }
    void TextChanged() { refreshPending = true; }

    void ZorvUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zorv

#pragma once
// engine::Mask: clips everything below it to its RectTransform's rect (axis-aligned, in screen space), for
// drawing and for raycasts: a point outside the mask hits nothing below it. Masks nest (their rects intersect).
// With showMaskGraphic off, a Graphic on the mask's own object is not drawn (it still defines nothing else).
#include <cstdint>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class Mask : public UiBehaviour {
public:
    UiKind uiKind() const override { return UiKind::Mask; }

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) {
        if (showMaskGraphic_ == on) return;
        showMaskGraphic_ = on;
        ++settingsVersion_;
    }
    /// Grows whenever any mask's showMaskGraphic changes.
    static uint64_t SettingsVersion() { return settingsVersion_; }

private:
    bool showMaskGraphic_ = true;
    static inline uint64_t settingsVersion_ = 1;
};

}  // namespace engine

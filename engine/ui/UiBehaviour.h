#pragma once
// The base of the components the canvas walk looks at (Canvas, CanvasGroup, Mask, every Graphic): one cast per
// component tells the walk what it is, instead of one per kind.
#include "engine/core/Component.h"

namespace engine {

enum class UiKind { Canvas, CanvasGroup, Mask, Graphic };

class UiBehaviour : public Component {
public:
    virtual UiKind uiKind() const = 0;

protected:
    UiBehaviour() { uiBehaviour_ = true; }
};

}  // namespace engine

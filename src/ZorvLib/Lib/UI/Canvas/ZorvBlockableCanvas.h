#pragma once
// A canvas that opens over others through the blockable canvas stack: Show puts it on top (drawn above the others,
// the only one taking touches), Hide takes it off and gives it back its own order. A canvas destroyed while on
// the stack leaves it by itself.
#include "ZorvLib/Lib/UI/Canvas/IBlockableCanvas.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace Zorv {

class ZorvBlockableCanvas : public engine::Component, public IBlockableCanvas {
public:
    /// The canvas's touch-input switch and the canvas (found on the same object when not set).
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<engine::Canvas> myCanvas;

    void Active() override;
    void DeActive() override;
    bool IsBlockable() override { return true; }
    SortOrder GetOrder() override;
    void SetOrder(const SortOrder& order) override;

    /// Puts this canvas on top of the stack.
    void Show();
    /// Takes it off the stack (when the stack exists).
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
};

}  // namespace Zorv

#pragma once
// The stack of canvases opened over each other. A canvas that goes on top gets a fresh, higher sort order on the
// "ZorvBlockableCanvas" sorting layer (numbers only grow and are never reused) and is the only one of the stack
// whose touch input is on; taking it off gives it back the order it had before it first went on, and touch input
// to the canvas below. Canvases that die while on the stack are dropped and never touched again.
#include <map>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Core/ZorvStack.h"
#include "ZorvLib/Lib/UI/Canvas/IBlockableCanvas.h"
#include "engine/core/OwnerKey.h"

namespace Zorv {

class ZorvBlockableCanvasManager : public ZorvSingleton<ZorvBlockableCanvasManager> {
public:
    static constexpr const char* LAYER_NAME = "ZorvBlockableCanvas";

    /// Puts `obj` on top (moving it there when it is already on the stack).
    void Add(IBlockableCanvas* obj);
    /// Takes `obj` off, restores its own order and hands touch input to the new top.
    void Remove(IBlockableCanvas* obj);
    /// Drops `obj` from the stack and its remembered order without touching it (it is being destroyed); the new
    /// top takes touch input when `obj` was on top.
    void Forget(IBlockableCanvas* obj);

    /// The top canvas, or null.
    IBlockableCanvas* Top();
    int Size();
    bool Contains(IBlockableCanvas* obj);
    /// The last sort order handed out.
    int index = 0;

private:
    /// One canvas on the stack; it counts as gone once its object is destroyed.
    struct Entry {
        IBlockableCanvas* canvas = nullptr;
        engine::OwnerKey life;
        bool operator==(const Entry& other) const { return canvas == other.canvas; }
    };
    static Entry EntryOf(IBlockableCanvas* obj);
    /// Takes every dead canvas off the stack and out of the remembered orders.
    void DropDead();

    ZorvStack<Entry> canvasList;
    std::map<IBlockableCanvas*, SortOrder> prevOrder;
};

}  // namespace Zorv

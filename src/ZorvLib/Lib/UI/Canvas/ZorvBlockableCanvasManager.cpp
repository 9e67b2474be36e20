/*
 * Keeps the open canvases in stack order, with a map of the order each had before it was added.
 * The public calls drop destroyed canvases before they use the top, so a dead pointer is not
 * called. Add and Remove pass touch input between neighbours, and non-blockable canvases leave
 * their neighbours' input as it is.
 */
#include "ZorvLib/Lib/UI/Canvas/ZorvBlockableCanvasManager.h"

#include <vector>

#include "engine/core/Object.h"

namespace Zorv {

ZorvBlockableCanvasManager::Entry ZorvBlockableCanvasManager::EntryOf(IBlockableCanvas* obj) {
    Entry entry{obj, engine::OwnerKey(static_cast<const void*>(obj))};
    if (auto* object = dynamic_cast<engine::Object*>(obj)) {
        // For an engine object the life key comes from its Object base, so the entry can tell when
        // that object is destroyed.
        entry.life = engine::OwnerKey(static_cast<const engine::Object*>(object));
    }
    return entry;
}

void ZorvBlockableCanvasManager::DropDead() {
    ZorvStack<Entry> alive;
    // Rebuilt bottom-up, keeping the live ones in their order.
    std::vector<Entry> all;
    while (!canvasList.IsEmpty()) all.push_back(canvasList.Pop());
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (it->life.alive()) {
            alive.Push(*it);
        } else {
            // The remembered order goes too, or a new canvas at the same address would inherit it.
            prevOrder.erase(it->canvas);
        }
    }
    canvasList = std::move(alive);
}

void ZorvBlockableCanvasManager::Add(IBlockableCanvas* obj) {
    if (obj == nullptr) return;
    DropDead();
    const Entry entry = EntryOf(obj);
    // When `obj` is already on top it is switched off here and on again at the end.
    if (!canvasList.IsEmpty() && obj->IsBlockable()) canvasList.Peek().canvas->DeActive();
    if (canvasList.Contains(entry)) canvasList.Remove(entry);
    // Saved on the first Add only. A canvas with own order 5 that is added as 1 and again as 3
    // still gets 5 back from Remove.
    if (!prevOrder.contains(obj)) prevOrder[obj] = obj->GetOrder();
    ++index;
    obj->SetOrder(SortOrder{index, LAYER_NAME});
    canvasList.Push(entry);
    obj->Active();
}

void ZorvBlockableCanvasManager::Remove(IBlockableCanvas* obj) {
    if (obj == nullptr) return;
    DropDead();
    obj->DeActive();
    if (auto it = prevOrder.find(obj); it != prevOrder.end()) {
        obj->SetOrder(it->second);
        prevOrder.erase(it);
    }
    canvasList.Remove(EntryOf(obj));
    if (!canvasList.IsEmpty() && obj->IsBlockable()) canvasList.Peek().canvas->Active();
}

void ZorvBlockableCanvasManager::Forget(IBlockableCanvas* obj) {
    const Entry entry = EntryOf(obj);
    // Must be read before the removal, after which the top is a different canvas.
    const bool wasTop = !canvasList.IsEmpty() && canvasList.Peek() == entry;
    canvasList.Remove(entry);
    prevOrder.erase(obj);
    // Runs before the new top is woken, in case the canvas below has died as well.
    DropDead();
    if (wasTop && !canvasList.IsEmpty()) canvasList.Peek().canvas->Active();
}

IBlockableCanvas* ZorvBlockableCanvasManager::Top() {
    DropDead();
    return canvasList.IsEmpty() ? nullptr : canvasList.Peek().canvas;
}

int ZorvBlockableCanvasManager::Size() {
    DropDead();
    return canvasList.Size();
}

bool ZorvBlockableCanvasManager::Contains(IBlockableCanvas* obj) {
    DropDead();
    return canvasList.Contains(EntryOf(obj));
}

}  // namespace Zorv

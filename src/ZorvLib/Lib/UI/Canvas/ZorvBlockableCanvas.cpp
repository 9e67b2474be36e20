/*
 * Implements touch input and sort order for a canvas on the shared stack, while the manager
 * decides when each is changed. Parts are looked up again on use, so calls made before Awake also
 * work.
 */
#include "ZorvLib/Lib/UI/Canvas/ZorvBlockableCanvas.h"

#include "ZorvLib/Lib/UI/Canvas/ZorvBlockableCanvasManager.h"

namespace Zorv {

void ZorvBlockableCanvas::Awake() { FindParts(); }

void ZorvBlockableCanvas::FindParts() {
    if (!myCanvas) myCanvas = GetComponent<engine::Canvas>();
    if (!raycaster) raycaster = GetComponent<engine::GraphicRaycaster>();
}

void ZorvBlockableCanvas::Active() {
    FindParts();
    if (raycaster) {
        raycaster->SetEnabled(true);
    } else if (myCanvas) {
        // Without a raycaster the canvas is asked to enable one, and the new lookup lets a later
        // DeActive find it.
        myCanvas->SetRaycasterEnabled(true);
        raycaster = GetComponent<engine::GraphicRaycaster>();
    }
}

void ZorvBlockableCanvas::DeActive() {
    FindParts();
    if (raycaster) raycaster->SetEnabled(false);
}

SortOrder ZorvBlockableCanvas::GetOrder() {
    FindParts();
    // Without a canvas the answer is order 0 with an empty layer name.
    if (!myCanvas) return {};
    return SortOrder{myCanvas->sortingOrder(), myCanvas->sortingLayerName()};
}

void ZorvBlockableCanvas::SetOrder(const SortOrder& order) {
    FindParts();
    if (!myCanvas) return;
    myCanvas->SetSortingOrder(order.sortingOrder);
    myCanvas->SetSortingLayerName(order.sortingLayer);
}

void ZorvBlockableCanvas::Show() { ZorvBlockableCanvasManager::Instance()->Add(this); }

void ZorvBlockableCanvas::Hide() {
    if (ZorvBlockableCanvasManager::HasInstance()) ZorvBlockableCanvasManager::Instance()->Remove(this);
}

void ZorvBlockableCanvas::OnDestroy() {
    // Forget is used instead of Remove, which would call DeActive and SetOrder on an object being
    // destroyed.
    if (ZorvBlockableCanvasManager::HasInstance()) ZorvBlockableCanvasManager::Instance()->Forget(this);
}

}  // namespace Zorv

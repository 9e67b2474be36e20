#pragma once
// engine::EventSystem: turns the frame's pointers into UI events. Each frame (Input phase) every pointer is
// raycast against the canvases whose raycaster is on, topmost first: the hit is the graphic with raycastTarget
// on that draws on top at that point (sorting layer, then sort order, then hierarchy), skipping graphics that
// are inactive, disabled, clipped away by a Mask, or under a CanvasGroup with blocksRaycasts off.
// Then, per pointer: enter/exit as the hovered object changes; at a press, down (to the nearest object that
// handles it, else the nearest click handler), potential-drag; past the drag threshold, begin-drag and drag
// (a drag taken by another object than the press cancels the click: the press gets its up at once); at the
// release, up, click (when released over the pressed object and not dragged away), drop, end-drag.
// The engine owns the one instance; switching it off stops all UI pointer events (the Input polling goes on).
//
// A mouse resting unpressed over the screen would be raycast every frame for nothing: instead the canvases'
// drawing gathers what lies under it (see BeginHoverProbes), and the next frame takes that when the mouse has
// not moved and nothing came, went, (de)activated or moved in the hierarchy since (World::StructureVersion).
// A pose changed after the frame was drawn is seen one frame later.
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/UiPass.h"

namespace engine {

class EventSystem {
public:
    /// The instance (never null).
    static EventSystem* current();

    bool enabled() const { return enabled_; }
    /// Off: pending presses are released without clicks and no events are sent until switched on again.
    void SetEnabled(bool on);
    /// Pixels a pressed pointer must move before a drag begins (default 10).
    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

    /// Whether the pointer `pointerId` (-1: the mouse or, with none, any pointer) is over a UI element that
    /// takes raycasts.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Every raycast target under `screenPosition`, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPosition) const;
    /// The topmost one (invalid result when none).
    RaycastResult Raycast(Vec2 screenPosition) const;
    /// The event data of a pointer that exists now (null when none): handlers may look at other pointers.
    const PointerEventData* PointerData(int pointerId) const;

    // Loop side.
    /// Processes this frame's pointers (after Input::BeginFrame).
    void Process();
    /// The points of the unpressed mice, for the canvases' drawing to fill with what lies under them; then
    /// EndHoverProbes. Empty while switched off.
    std::span<UiProbe> BeginHoverProbes();
    void EndHoverProbes();
    /// Whether `canvas` takes raycasts: its raycaster is on, or its root's for a nested canvas without one.
    static bool CanvasRaycasts(Canvas* canvas);
    /// Forgets every pointer (a new App, between tests).
    void Reset();

    EventSystem();
    ~EventSystem();

private:
    struct PointerRecord;
    PointerRecord& Record(int id);
    void HandleEnterExit(PointerRecord& rec, GameObject* over);
    void Press(PointerRecord& rec);
    void Release(PointerRecord& rec, bool cancelled);
    void Drag(PointerRecord& rec);
    void Forget(PointerRecord& rec);
    /// The hits drawn for this pointer at the last frame, when they still hold; null otherwise.
    const std::vector<RaycastResult>* DrawnHover(const PointerRecord& rec, Vec2 position) const;

    std::vector<Input::PointerState> pointersSeen_;  // this frame's pointers, as Process walks them
    std::vector<UiProbe> probes_;
    std::vector<int> probeIds_;
    uint64_t probeVersion_ = 0;
    bool probesReady_ = false;
    bool enabled_ = true;
    int dragThreshold_ = 10;
    std::vector<std::unique_ptr<PointerRecord>> pointers_;
};

/// Sends events to handler interfaces (the EventSystem's dispatch, usable by game code to forward events).
class ExecuteEvents {
public:
    /// The nearest object from `go` upwards that has an active, enabled component implementing T.
    template <class T>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go != nullptr ? go->transform() : nullptr; t != nullptr; t = t->parent()) {
            if (FirstHandler<T>(t->gameObject()) != nullptr) return t->gameObject();
        }
        return nullptr;
    }
    /// The first active, enabled component of `go` implementing T (null when none).
    template <class T>
    static T* FirstHandler(GameObject* go) {
        if (go == nullptr) return nullptr;
        for (int i = 0; i < go->ComponentCount(); ++i) {
            Component* c = go->ComponentAt(i);
            if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (T* handler = dynamic_cast<T*>(c)) return handler;
        }
        return nullptr;
    }
    /// Calls `fn` on every active, enabled T of `go` (not its ancestors); returns whether any was called.
    /// What a handler throws is logged.
    template <class T, class F>
    static bool Execute(GameObject* go, F&& fn);
    /// Execute on the object GetEventHandler<T> finds from `go`; returns that object (null when none).
    template <class T, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* target = GetEventHandler<T>(go);
        if (target != nullptr) Execute<T>(target, std::forward<F>(fn));
        return target;
    }

private:
    static void LogHandlerFailure(const char* what);
};

template <class T, class F>
bool ExecuteEvents::Execute(GameObject* go, F&& fn) {
    if (go == nullptr) return false;
    // A snapshot: a handler may add or destroy components.
    std::vector<Ref<Component>> targets;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<T*>(c) != nullptr) targets.emplace_back(c);
    }
    bool any = false;
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        any = true;
        try {
            fn(*dynamic_cast<T*>(c));
        } catch (const std::exception& e) {
            LogHandlerFailure(e.what());
        } catch (...) {
            LogHandlerFailure("unknown exception");
        }
    }
    return any;
}

}  // namespace engine

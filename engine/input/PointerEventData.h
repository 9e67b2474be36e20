#pragma once
// What a pointer handler is told: where the pointer is (screen pixels, origin bottom-left), how it moved, what
// it pressed and what lies under it, and the camera of the canvas it is over (null for overlay canvases).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Camera;

/// One hit of a UI raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;   ///< the graphic's object (null: nothing hit)
    Vec2 screenPosition;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;                ///< draw index within its canvas (higher is on top)
    Ref<Camera> eventCamera;
    bool isValid() const { return gameObject.get() != nullptr; }
};

enum class InputButton { Left, Right, Middle };

class PointerEventData {
public:
    int pointerId = 0;              ///< the touch's fingerId; -1 for the mouse hovering
    Vec2 position;                  ///< now
    Vec2 delta;                     ///< since the last frame
    Vec2 pressPosition;             ///< where it went down
    Vec2 scrollDelta;               ///< mouse wheel steps (scroll events)
    InputButton button = InputButton::Left;
    float clickTime = 0.0f;         ///< unscaled time of the last click
    int clickCount = 0;

    RaycastResult pointerCurrentRaycast;  ///< what is under the pointer now
    RaycastResult pointerPressRaycast;    ///< what was under it at the press

    Ref<GameObject> pointerEnter;   ///< the object the pointer is over (deepest entered)
    Ref<GameObject> pointerPress;   ///< the object that took the press (its down or click handler)
    Ref<GameObject> rawPointerPress;///< the object under the pointer at the press
    Ref<GameObject> pointerDrag;    ///< the object that takes drag events
    Ref<Camera> pressEventCamera;   ///< camera of the canvas pressed (null for overlay canvases)
    Ref<Camera> enterEventCamera;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    /// Set by a handler to mark the event handled (informational; bubbling stops at the first handler anyway).
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine

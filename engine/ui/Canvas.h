#pragma once
// engine::Canvas: the root of a UI tree, drawn in screen space after every world camera. A root canvas owns its
// RectTransform: it covers the screen (size = screen / scaleFactor, pivot at the centre) so that canvas units
// times the scale factor are screen pixels. Canvases draw by sorting layer, then sort order, then creation; the
// elements of one canvas draw in hierarchy order (later siblings on top). A canvas nested in another draws as
// part of it unless it sets overrideSorting, then it sorts on its own like a root.
//
// Raycasts: a canvas is hit-tested when a GraphicRaycaster on it (added to root canvases automatically) is
// enabled; SetRaycasterEnabled is the switch. "ZorvBlockableCanvas" is the layer above the ordinary "UI".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/UiBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/GfxBridge.h"

namespace engine {

class Camera;
class GraphicRaycaster;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public UiBehaviour {
public:
    Canvas() = default;
    UiKind uiKind() const override { return UiKind::Canvas; }
    ~Canvas() override;

    static constexpr const char* DEFAULT_LAYER = "UI";
    static constexpr const char* BLOCKABLE_LAYER = "ZorvBlockableCanvas";

    /// Canvases that sort on their own (roots and overriding ones), enabled and active, in draw order.
    static std::vector<Canvas*> SortedCanvases();
    /// The same list, kept until the world's structure changes (do not keep it across a change).
    static const std::vector<Canvas*>& DrawOrder();

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    /// The camera of a ScreenSpaceCamera canvas (the event camera of its pointer events); may be null.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const { return sortingLayer_; }
    /// For a nested canvas: sort on its own with its layer and order.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);

    /// Canvas units to screen pixels (set by a CanvasScaler, else 1).
    float scaleFactor() const;
    void SetScaleFactor(float scale);
    /// No Canvas above this one.
    bool isRootCanvas() const;
    /// The topmost canvas above (or this).
    Canvas* rootCanvas() const;
    /// The canvas whose draw list this one's elements join (itself when it sorts on its own).
    Canvas* sortingCanvas() const;

    /// The switch of this canvas's GraphicRaycaster (adds one when switching on without one).
    bool raycasterEnabled() const;
    void SetRaycasterEnabled(bool on);
    /// This canvas's own GraphicRaycaster (null when it has none).
    GraphicRaycaster* raycaster() const;
    /// Whether pointers hit-test this canvas: its raycaster is on, or its root's for a nested canvas without one.
    bool takesRaycasts() const;

    RectTransform* rectTransform() const;
    /// The part of the screen every root canvas covers, as fractions of the screen with the origin at the bottom
    /// left: the whole screen unless a letterbox keeps the picture to a band, and the UI keeps to the same band.
    static Rect screenViewport();
    /// A rectangle without area means the whole screen.
    static void SetScreenViewport(Rect fractions);

    /// Lays a root canvas over the screen viewport with its scaler's factor (computed for the viewport's size).
    void FitToScreen(int screenWidth, int screenHeight);
    /// FitToScreen for every root canvas (the input and render phases call it each frame).
    static void PrepareAll(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = DEFAULT_LAYER;
    int sortingLayer_ = 4;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    uint64_t order_ = 0;
    int fittedWidth_ = -1;
    int fittedHeight_ = -1;
    float fittedScale_ = -1.0f;
    // What the last fit saw: while the screen, the viewport, the structure, the scalers and this canvas's place
    // stay the same, fitting again would change nothing.
    struct FitSeen {
        int screenWidth = -1, screenHeight = -1;
        Rect viewport;
        uint64_t structure = UINT64_MAX;
        uint64_t scalers = 0;
        uint64_t tick = 0;
    };
    FitSeen fitSeen_;
    // The scaler, the raycaster and the topmost canvas above as found at a structure version of the world
    // (looked up each frame otherwise: the canvas above is a walk over the parents' components).
    mutable Ref<Component> scaler_;
    mutable Ref<Component> raycaster_;
    mutable Canvas* root_ = nullptr;
    mutable bool takesRaycasts_ = false;
    mutable uint64_t lookedUpAt_ = UINT64_MAX;
    void LookUpHelpers() const;
    void Fit(int screenWidth, int screenHeight);
    static void Relist();
};

/// The raycast switch of a canvas: hit-testing of its graphics runs while this is enabled.
class GraphicRaycaster : public Component {
public:
    /// Whether graphics that face away (mirrored by a negative scale) can be hit (default true, as a 2D UI).
    bool ignoreReversedGraphics = false;
};

}  // namespace engine

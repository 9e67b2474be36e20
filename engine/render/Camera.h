#pragma once
// engine::Camera: an orthographic camera at its object's Transform (x, y; z and rotation are ignored).
// Three spaces, as the game reads them:
//   world    - units, y up;
//   viewport - 0..1 over the camera's rect, origin bottom-left;
//   screen   - pixels of the render output, origin bottom-left (Input positions are in this space).
// Cameras draw in ascending depth, each clearing its viewport first when its clear flags say so; canvases come
// after every camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/GfxBridge.h"
#include "engine/gfx/OrthoCamera.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    Camera() = default;
    ~Camera() override;

    /// The camera to use when the game says "the main camera": the first enabled camera tagged "MainCamera",
    /// else the first enabled camera that draws something (a culling mask other than 0); null when none.
    static Camera* main();
    /// Enabled cameras in draw order (ascending depth, then creation), until a camera comes, goes or changes depth.
    static const std::vector<Camera*>& allCameras();

    /// Half the visible height in world units (default 5).
    float orthographicSize() const { return ortho_.orthographicSize; }
    void SetOrthographicSize(float size) {
        ortho_.orthographicSize = size > 0.0f ? size : ortho_.orthographicSize;
        NoteViewChanged();
    }
    /// The normalised viewport (default the whole screen).
    Rect rect() const;
    void SetRect(Rect viewport);
    float depth() const { return depth_; }
    void SetDepth(float depth);
    /// Colour the viewport is cleared to before drawing (with CameraClearFlags::SolidColor).
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    /// Bit mask of GameObject layers this camera draws (default all).
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    /// Viewport size in pixels and its width over height.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// The world rectangle the camera sees.
    Rect worldBounds() const;

    /// Conversions; z passes through unchanged.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;

    /// The leaf camera as of the last Sync (the render pass syncs every camera before drawing).
    const OrthoCamera& ortho() const { return ortho_; }
    /// Brings the leaf camera in line with the Transform and the screen size (conversions do it themselves).
    void Sync() const;
    /// Changes whenever the leaf camera as of the last Sync differs from the one before: what was placed on the
    /// screen through an earlier view may be placed again while this stays (unique across cameras, never 0).
    uint64_t viewVersion() const { return viewVersion_; }
    /// Names everything a draw kept through this camera was placed with: the view as of the last Sync, the
    /// texture generation and the sprite library's raster epoch (unique across cameras, never 0). The render
    /// pass brings it up to date after Sync, before its walk over the renderers.
    uint64_t drawContext() const { return drawContext_; }
    void SyncDrawContext(uint64_t textureGeneration, uint64_t rasterEpoch) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const OrthoCamera& Synced() const {
        Sync();
        return ortho_;
    }

    void NoteViewChanged() const;

    mutable OrthoCamera ortho_;
    mutable OrthoCamera syncedView_;
    mutable uint64_t viewVersion_ = 0;
    mutable uint64_t drawContext_ = 0;
    mutable uint64_t contextView_ = 0;
    mutable uint64_t contextGeneration_ = 0;
    mutable uint64_t contextEpoch_ = 0;
    float depth_ = 0.0f;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
    uint64_t order_ = 0;
};

}  // namespace engine

#pragma once
// Screen-shape arithmetic that adapts one portrait layout to every screen between a 4:3 tablet and the tallest
// phones, plus small rectangle and rotation helpers.
//
// The screen-shape factor is 0 on a 4:3 screen (or squarer), 1 on a 16:9 screen (or taller), linear in between;
// layout values come as a pair (4:3 end, 16:9 end) blended with it (LerpResolution). Screens taller than 16:9 get
// fixed safe-area offsets by aspect band (MinUIOffset, MaxUIOffset). The aspect is height / width in pixels as a
// 32-bit float (1080 x 1920 gives 1.777778).
//
// Screen facts come from the platform's display (platform::Display) unless a source is set (SetScreenSizeSource). Camera and
// rectangle maths take plain numbers: world corners of a rectangle, an orthographic camera's position, size and
// viewport.
#include <array>
#include <functional>
#include <optional>

#include "engine/core/Math.h"

#include <memory>

namespace engine {
class SpriteAsset;
using SpritePtr = std::shared_ptr<const SpriteAsset>;
class Image;
}  // namespace engine

namespace Zorv {
class Texture2D;


class ZorvUILib {
public:
    ZorvUILib() = delete;

    /// The largest colour channel value.
    static constexpr int MAX = 255;
    /// The aspect of a 4:3 screen, and of a 16:9 screen.
    static constexpr float IPAD_RES = 1.333333f;
    static constexpr float IPHONE_RES = 1.777778f;
    /// The tolerance around both ends.
    static constexpr float EPSILION = 0.01f;

    enum class ARRange { LOWER_IPAD = 0, IPAD_IPHONE = 1, MORE_IPHONE = 2 };

    struct ScreenSize {
        int width = 0;
        int height = 0;
    };
    /// An orthographic camera: its world position, half the view height in world units, and its viewport as
    /// fractions of the screen.
    struct CameraView {
        engine::Vec3 position;
        float orthographicSize = 5.0f;
        engine::Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    };
    /// A rotation as a quaternion (x, y, z, w).
    struct Quaternion {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float w = 1.0f;
    };

    /// (r / 255, g / 255, b / 255, 1).
    static engine::Color newColor(int r, int g, int b);

    /// The screen-shape factor, cached after the first computation until `forceRefresh`. Unclamped: inside the
    /// tolerance bands it can lie slightly outside 0..1. Also sets ScreenAspectRatio.
    static float GetMyLerpResolution(bool forceRefresh);

    /// A sprite over the whole picture (pivot in the middle, 100 pixels per unit); null without a renderer or pixels.
    static engine::SpritePtr SpriteFromTexture2d(const Texture2D& image);
    /// A sprite over `rect` of the picture (pixels, origin top-left); logs both sizes first.
    static engine::SpritePtr SpriteFromTexture2d(const Texture2D& image, engine::Rect rect);
    /// The image's override sprite when one is set, else its sprite; null for no image.
    static engine::SpritePtr GetImageSprite(const engine::Image* img);
    /// ipadVal + (iphoneVal - ipadVal) x the factor clamped to 0..1.
    static float LerpResolution(float ipadVal, float iphoneVal);
    /// The band of the last computed aspect; LOWER_IPAD until the factor is first computed.
    static ARRange ScreenAspectRatio() { return screenAspectRatio_; }
    static void ScreenAspectRatio(ARRange range) { screenAspectRatio_ = range; }

    /// Safe-area offsets and the gameplay's vertical correction by the current aspect band (read every call):
    /// below 1.8 none; 1.8..1.9 (0, 10) / (0, -10) / 0.044375; up to 2.0 25 / 0.1109375; up to 3.0
    /// 40 / 0.1775; above 3.0 none.
    static engine::Vec2 MinUIOffset();
    static engine::Vec2 MaxUIOffset();
    static float GAMEPLAY_ERRORY();
    static float MAP_OFFSET() { return 0.8f; }
    static bool IsIphoneX() { return false; }

    /// The rectangle spanned by world corners in the order bottom-left, top-left, top-right, bottom-right: x of
    /// bottom-left, y of the top edge (or screen height minus it with `invertY`), width and height. A negative side
    /// is logged and its absolute value used.
    static engine::Rect GetWorldRect(const std::array<engine::Vec3, 4>& worldCorners, bool invertY);
    /// The same in screen pixels as `camera` sees the corners (origin bottom-left).
    static engine::Rect GetScreenRect(const std::array<engine::Vec3, 4>& worldCorners, bool invertY,
                                      const CameraView& camera);
    /// A world point in screen pixels through an orthographic camera.
    static engine::Vec2 WorldToScreenPoint(const CameraView& camera, engine::Vec3 world);
    /// The rotation that looks from `position` at `lookAt` with `up` (the transform's up axis in world space) as
    /// near up as possible, reduced to its z part: (0, 0, q.z, q.w), not normalised again.
    static Quaternion Get2DLookAt(engine::Vec3 position, engine::Vec3 up, engine::Vec3 lookAt);

    /// The screen in pixels.
    static ScreenSize Screen();
    /// Height / width of the screen; a screen without width reads as 16:9 (logged).
    static float Aspect();
    /// Where screen sizes come from; empty goes back to the running App's renderer.
    static void SetScreenSizeSource(std::function<ScreenSize()> source);
    /// Forgets the cached factor and the band (as at start).
    static void ResetCache();

private:
    static std::function<ScreenSize()>& SizeSource();
    static int Band(float aspect);

    static inline std::optional<float> myLerp_;
    static inline ARRange screenAspectRatio_ = ARRange::LOWER_IPAD;
};

}  // namespace Zorv

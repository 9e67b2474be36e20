/*
 * Answers layout questions from the screen size: an interpolation factor between two reference
 * aspects, offsets for tall screens, rectangles from corner points, and a flat look-at rotation.
 * Screen() is the one source of the size, and Aspect() turns it into height over width for the
 * factor and the bands. The factor is cached, so after a change of screen size it needs ResetCache
 * or a forced refresh, whereas the band offsets read the aspect on each call.
 */
#include "ZorvLib/Lib/Helper/ZorvUILib.h"

#include <cmath>
#include <string>

#include "ZorvLib/Core/NumberText.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "platform/screen/Display.h"

namespace Zorv {
namespace {

// The aspect bands of the tall-screen offsets: upper bound (inclusive), offset and gameplay correction.
struct OffsetBand {
    float upTo;
    float offset;
    float errorY;
};
// Lower bound of the first band, inclusive; smaller aspects get no offset.
constexpr float BAND_START = 1.8f;
// Rows must stay in ascending order, as Band takes the first whose bound fits. In each row the
// correction is 0.0044375 times the offset (10 gives 0.044375), so the two change together.
constexpr OffsetBand BANDS[] = {
    {1.9f, 10.0f, 0.044375f},
    {2.0f, 25.0f, 0.1109375f},
    {3.0f, 40.0f, 0.1775f},
};

engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(engine::Vec3 a, engine::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(engine::Vec3 a) { return std::sqrt(Dot(a, a)); }
engine::Vec3 Scaled(engine::Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

// Expects `f` to have length 1.
ZorvUILib::Quaternion FromToForward(engine::Vec3 f) {
    // The shortest turn of +z onto f (used when f is parallel to the up axis).
    const float d = f.z;
    // Straight backwards the cross product vanishes and the divisor below goes to zero, so a half
    // turn about y is returned instead.
    if (d < -0.999999f) return {0.0f, 1.0f, 0.0f, 0.0f};
    const engine::Vec3 axis = Cross({0.0f, 0.0f, 1.0f}, f);
    // This is twice the cosine of half the angle, so w is s / 2 and dividing the axis by s gives
    // the half-angle sine. For f = (0, 1, 0): d = 0, s = 1.414, result (-0.707, 0, 0, 0.707).
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return {axis.x / s, axis.y / s, axis.z / s, s * 0.5f};
}

// Builds three perpendicular unit axes from the two directions and converts that matrix to a
// quaternion.
ZorvUILib::Quaternion LookRotation(engine::Vec3 forward, engine::Vec3 up) {
    const float length = Length(forward);
    // Without a length there is no direction, and the division below would fail.
    if (length < 1e-6f) return {};
    const engine::Vec3 f = Scaled(forward, 1.0f / length);
    engine::Vec3 r = Cross(up, f);
    const float rLength = Length(r);
    // `up` is parallel to the view direction or zero, so it cannot fix a right axis.
    if (rLength < 1e-6f) return FromToForward(f);
    r = Scaled(r, 1.0f / rLength);
    // Already of length 1, since f and r are perpendicular unit vectors.
    const engine::Vec3 u = Cross(f, r);
    // The rotation matrix has columns r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    ZorvUILib::Quaternion q;
    // Each branch divides by four times the quaternion part it solves first, chosen so that it is
    // not near zero. Without a turn the trace is 3, s is 4 and w is 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
}

// Reads only three of the corners, so it expects a rectangle whose sides are parallel to the axes.
engine::Rect RectFromCorners(const std::array<engine::Vec3, 4>& c, bool invertY) {
    // Corners: bottom-left, top-left, top-right, bottom-right.
    float width = c[3].x - c[0].x;
    float height = c[1].y - c[0].y;
    if (width < 0.0f || height < 0.0f) {
        ZorvLog::Error("ZorvUILib: rectangle with a negative side, width " +
                       NumberText::General(width, NumberCulture::Invariant()) + " height " +
                       NumberText::General(height, NumberCulture::Invariant()));
        width = std::fabs(width);
        height = std::fabs(height);
    }
    const float top = c[1].y;
    // The result's y is the top edge. Inverted, it counts down from the top of the screen: on a
    // screen 1920 high, a top edge at 1800 gives 120.
    const float y = invertY ? static_cast<float>(ZorvUILib::Screen().height) - top : top;
    return {c[0].x, y, width, height};
}

}  // namespace

// Parts run from 0 to MAX and are not clamped; the colour is opaque.
engine::Color ZorvUILib::newColor(int r, int g, int b) {
    const float max = static_cast<float>(MAX);
    return {static_cast<float>(r) / max, static_cast<float>(g) / max, static_cast<float>(b) / max, 1.0f};
}

// The static lives inside the function, so it is ready on first use, even during start-up of other
// statics. The reference lets SetScreenSizeSource replace it.
std::function<ZorvUILib::ScreenSize()>& ZorvUILib::SizeSource() {
    static std::function<ScreenSize()> source;
    return source;
}

void ZorvUILib::SetScreenSizeSource(std::function<ScreenSize()> source) { SizeSource() = std::move(source); }

ZorvUILib::ScreenSize ZorvUILib::Screen() {
    // A source that was set goes before the display; setting an empty function brings the display
    // back.
    if (const auto& source = SizeSource()) return source();
    // One source of screen facts for the layout maths and the letterbox: the platform's display.
    const platform::Display::PixelSize size = platform::Display::Current().Size();
    return {size.width, size.height};
}

float ZorvUILib::Aspect() {
    const ScreenSize size = Screen();
    // Prevents a division by zero and keeps the layout usable before the screen has a size.
    if (size.width <= 0 || size.height <= 0) {
        ZorvLog::Error("ZorvUILib: the screen has no size (" + std::to_string(size.width) + " x " +
                       std::to_string(size.height) + "); taking it as 16:9");
        return IPHONE_RES;
    }
    return static_cast<float>(size.height) / static_cast<float>(size.width);
}

void ZorvUILib::ResetCache() {
    myLerp_.reset();
    screenAspectRatio_ = ARRange::LOWER_IPAD;
}

// Returns 0 at IPAD_RES and 1 at IPHONE_RES, and records in screenAspectRatio_ on which side of
// that range the screen lies. Both are refreshed together, only when the cache is empty or a
// refresh is forced.
float ZorvUILib::GetMyLerpResolution(bool forceRefresh) {
    if (myLerp_ && !forceRefresh) return *myLerp_;
    float aspect = Aspect();
    screenAspectRatio_ = ARRange::IPAD_IPHONE;
    // Aspects outside the range by more than the tolerance are pulled to its end. One within the
    // tolerance is not, so the factor can fall slightly below 0 or above 1.
    if (aspect < IPAD_RES - EPSILION) {
        screenAspectRatio_ = ARRange::LOWER_IPAD;
        aspect = IPAD_RES;
    } else if (aspect > IPHONE_RES + EPSILION) {
        screenAspectRatio_ = ARRange::MORE_IPHONE;
        aspect = IPHONE_RES;
    }
    const float factor = (aspect - IPAD_RES) / (IPHONE_RES - IPAD_RES);
    myLerp_ = factor;
    return factor;
}

float ZorvUILib::LerpResolution(float ipadVal, float iphoneVal) {
    float f = GetMyLerpResolution(false);
    // Removes that slight overshoot, so the result stays between the two values: 100 and 200 at a
    // factor of 0.25 give 125.
    f = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
    return ipadVal + (iphoneVal - ipadVal) * f;
}

// Index into BANDS, or -1 for no offset: 1.85 gives 0, 1.95 gives 1, 2.2 gives 2, while 1.7 and
// 3.5 give -1. Callers must test for -1 before indexing.
int ZorvUILib::Band(float aspect) {
    if (aspect < BAND_START) return -1;
    for (int i = 0; i < static_cast<int>(std::size(BANDS)); ++i) {
        if (aspect <= BANDS[i].upTo) return i;
    }
    return -1;
}

engine::Vec2 ZorvUILib::MinUIOffset() {
    const int band = Band(Aspect());
    return band < 0 ? engine::Vec2{} : engine::Vec2{0.0f, BANDS[band].offset};
}

// Mirror of MinUIOffset: at aspect 1.85 that one gives +10 and this one -10.
engine::Vec2 ZorvUILib::MaxUIOffset() {
    const int band = Band(Aspect());
    return band < 0 ? engine::Vec2{} : engine::Vec2{0.0f, -BANDS[band].offset};
}

float ZorvUILib::GAMEPLAY_ERRORY() {
    const int band = Band(Aspect());
    return band < 0 ? 0.0f : BANDS[band].errorY;
}

engine::Rect ZorvUILib::GetWorldRect(const std::array<engine::Vec3, 4>& worldCorners, bool invertY) {
    return RectFromCorners(worldCorners, invertY);
}

// Maps a point for an orthographic view; the depth and any camera rotation play no part.
engine::Vec2 ZorvUILib::WorldToScreenPoint(const CameraView& camera, engine::Vec3 world) {
    const ScreenSize size = Screen();
    const float px = camera.viewport.x * static_cast<float>(size.width);
    const float py = camera.viewport.y * static_cast<float>(size.height);
    const float pw = camera.viewport.width * static_cast<float>(size.width);
    const float ph = camera.viewport.height * static_cast<float>(size.height);
    // These values are divisors below, directly or through the half width.
    if (pw <= 0.0f || ph <= 0.0f || camera.orthographicSize <= 0.0f) {
        ZorvLog::Error("ZorvUILib: the camera sees nothing (empty viewport or size)");
        return {};
    }
    const float halfHeight = camera.orthographicSize;
    // Uses the viewport's pixel shape, not the whole screen's, so a letterboxed camera maps
    // correctly.
    const float halfWidth = halfHeight * (pw / ph);
    // With size 5 and a full 1080 x 1920 viewport the half width is 2.8125. A point 2.8125 right
    // of and 2.5 above the camera lands at x = 1080 and y = 1440.
    return {px + ((world.x - camera.position.x) / halfWidth * 0.5f + 0.5f) * pw,
            py + ((world.y - camera.position.y) / halfHeight * 0.5f + 0.5f) * ph};
}

// Converts the corners to pixels before measuring, so the flip by screen height works in the same
// unit.
engine::Rect ZorvUILib::GetScreenRect(const std::array<engine::Vec3, 4>& worldCorners, bool invertY,
                                      const CameraView& camera) {
    std::array<engine::Vec3, 4> onScreen;
    for (size_t i = 0; i < worldCorners.size(); ++i) {
        onScreen[i] = engine::Vec3(WorldToScreenPoint(camera, worldCorners[i]));
    }
    return RectFromCorners(onScreen, invertY);
}

ZorvUILib::Quaternion ZorvUILib::Get2DLookAt(engine::Vec3 position, engine::Vec3 up, engine::Vec3 lookAt) {
    const Quaternion q = LookRotation(lookAt - position, up);
    // Keeps only the z and w parts, so what remains turns about the z axis alone.
    return {0.0f, 0.0f, q.z, q.w};
}

}  // namespace Zorv

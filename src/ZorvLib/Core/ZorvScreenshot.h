#pragma once
// Pictures of the screen: as a PNG file in the private data folder (Capture) or as a texture in memory, optionally
// with a margin (CaptureScreen, CaptureScreenPixels). Both wait for the end of the current frame, so the picture
// shows the finished frame, and report through the two events. Screen rectangles are in the renderer's pixels, with
// the origin at the top left. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Steps.h"

namespace Zorv {

class ZorvScreenshot : public ZorvSingleton<ZorvScreenshot> {
public:
    struct CaptureScreenInfo {
        engine::Rect rect;
        /// Pixels of margin on every side.
        int border = 0;
    };
    /// Receives the captured texture, which belongs to the handlers from then on.
    using ScreenCapturedDelegate = std::function<void(std::shared_ptr<Texture2D> screenCapture)>;
    /// Receives the full path of the written file.
    using ScreenshotCompletedDelegate = std::function<void(const std::string& filePath)>;

    /// The file name of the last Capture.
    std::string fileName;
    engine::Event<std::shared_ptr<Texture2D>> ScreenCaptured;
    engine::Event<const std::string&> ScreenshotCompleted;

    ZorvScreenshot() = default;

    /// Writes the screen at the end of this frame to `fileName` in the private data folder, then, one frame later,
    /// raises ScreenshotCompleted with its path. `fileName` must be a plain file name (no folders); others are
    /// refused with an error line.
    void Capture(const std::string& fileName);
    /// The private data folder joined with fileName.
    std::string getScreenShotFilePath() const;
    /// CaptureScreenPixels of the whole screen.
    void CaptureScreen(int border);
    /// At the end of this frame, reads the pixels of `screenRect` into a new RGB texture of (width + 2 border) by
    /// (height + 2 border), the picture inset by `border`, and raises ScreenCaptured with it.
    void CaptureScreenPixels(const engine::Rect& screenRect, int border);

    /// "(x:0.00, y:0.00, width:1080.00, height:1920.00)".
    static std::string RectText(const engine::Rect& rect);

protected:
    void OnDestroy() override;

private:
    engine::Steps CaptureSteps();
    engine::Steps CapturePixelsSteps(CaptureScreenInfo info);
    static bool WriteScreenPng(const std::string& path);
};

}  // namespace Zorv

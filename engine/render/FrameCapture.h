#pragma once
// engine::FrameCapture: reads a rectangle of what the frame drew, after every camera and canvas and before the
// frame is presented, into an image or a PNG file. Component-free; requests wait for the next Render phase.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Pixels read from the screen: 8-bit RGBA, rows from the top.
struct CapturedPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0; }
};

class FrameCapture {
public:
    /// At the end of this frame's drawing, reads `screenRect` (screen pixels, origin bottom-left; parts
    /// outside the screen read transparent black) and hands the image to `done`. Returns a request id (> 0).
    static int Capture(Rect screenRect, std::function<void(const CapturedPixels&)> done);
    /// The same, written to `path` as PNG; `done` (optional) learns whether the file was written.
    static int CaptureToPng(Rect screenRect, std::string path, std::function<void(bool)> done = nullptr);
    /// Forgets a request not yet served; false when unknown.
    static bool Cancel(int id);
    /// Requests waiting for a frame.
    static int PendingCount();

    // Loop side.
    /// Serves every pending request from the renderer's current pixels (the Render phase's last hook).
    static void ServePending();
    static void Clear();
};

}  // namespace engine

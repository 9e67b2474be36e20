/*
 * Requests queue in one function-local list until ServePending takes them all, reads each
 * rectangle from the renderer and calls its completion. PNG capture is an ordinary request whose
 * completion encodes the pixels. Nothing here locks, so calls belong on the thread that renders.
 */
#include "engine/render/FrameCapture.h"

#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/ScreenCapture.h"

namespace engine {
namespace {

struct Request {
    int id;
    Rect rect;
    std::function<void(const CapturedPixels&)> done;
};

struct CaptureState {
    std::vector<Request> pending;
    int nextId = 0;
};

CaptureState& S() {
    static CaptureState state;
    return state;
}

}  // namespace

int FrameCapture::Capture(Rect screenRect, std::function<void(const CapturedPixels&)> done) {
    // Pre-increment makes the first id 1, so 0 never names a request.
    const int id = ++S().nextId;
    S().pending.push_back({id, screenRect, std::move(done)});
    return id;
}

int FrameCapture::CaptureToPng(Rect screenRect, std::string path, std::function<void(bool)> done) {
    return Capture(screenRect, [path = std::move(path), done = std::move(done)](const CapturedPixels& pixels) {
        bool ok = false;
        // An empty read skips the file and still reports false to the caller.
        if (!pixels.empty()) {
            Bitmap image(pixels.width, pixels.height);
            image.Bytes() = pixels.rgba;
            ok = image.SavePng(path);
        }
        if (done) done(ok);
    });
}

bool FrameCapture::Cancel(int id) {
    return std::erase_if(S().pending, [id](const Request& r) { return r.id == id; }) > 0;
}

int FrameCapture::PendingCount() { return static_cast<int>(S().pending.size()); }

void FrameCapture::ServePending() {
    if (S().pending.empty()) return;
    std::vector<Request> batch;
    // Swapping first lets a completion call Capture: its request joins the fresh list and waits
    // for the next serve. Cancel no longer reaches requests in this batch.
    batch.swap(S().pending);
    SDL_Renderer* renderer = App::Renderer();
    for (Request& r : batch) {
        Bitmap image = renderer != nullptr ? ScreenCapture::ReadPixels(renderer, r.rect) : Bitmap{};
        if (image.Empty()) Log::Error("FrameCapture: nothing could be read");
        if (!r.done) continue;
        CapturedPixels pixels{image.Width(), image.Height(), image.Bytes()};
        // A throwing completion is logged here so that the rest of the batch is still served.
        try {
            r.done(pixels);
        } catch (const std::exception& e) {
            Log::Error(std::string("FrameCapture: a completion failed: ") + e.what());
        } catch (...) {
            Log::Error("FrameCapture: a completion failed");
        }
    }
}

void FrameCapture::Clear() { S().pending.clear(); }

}  // namespace engine

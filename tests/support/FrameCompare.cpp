/*
 * Reads the renderer's pixels back and compares pictures pixel by pixel.
 * CompareKeptWithWholeRedraw must take the kept pixels before it draws the frame whole, because
 * that drawing replaces them. KeptFrameChecker runs the comparison from a Render hook that
 * captures the checker itself, so the hook is removed in the destructor.
 */
#include "support/FrameCompare.h"

#include <SDL2/SDL.h>

#include "engine/app/App.h"
#include "engine/core/FrameHooks.h"
#include "engine/render/Presentation.h"

namespace testsupport {

std::string FrameDifference::Describe() const {
    if (differing == 0) return "identical";
    char text[160];
    std::snprintf(text, sizeof text, "%d pixels differ, first at (%d, %d): kept %08X, whole redraw %08X", differing,
                  firstX, firstY, kept, whole);
    return text;
}

// An empty result means there is no renderer, or the size query or the read failed; width and
// height may be set by then.
std::vector<uint32_t> ReadFrame(int& width, int& height) {
    width = height = 0;
    SDL_Renderer* renderer = engine::App::Renderer();
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) return {};
    // The window surface's unused alpha byte says nothing about the picture.
    for (uint32_t& p : pixels) p |= 0xFF000000u;
    return pixels;
}

std::vector<uint32_t> ReadFrame() {
    int w = 0, h = 0;
    return ReadFrame(w, h);
}

size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // Two different sizes cannot both be 0, so the sum is above 0 and cannot pass for a match.
    if (a.size() != b.size()) return a.size() + b.size();
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

FrameDifference CompareKeptWithWholeRedraw() {
    FrameDifference d;
    int w = 0, h = 0, w2 = 0, h2 = 0;
    const std::vector<uint32_t> kept = ReadFrame(w, h);
    engine::App::Current()->RequestFullRedraw();
    engine::Presentation::Get()->RenderFrame(true);
    const std::vector<uint32_t> whole = ReadFrame(w2, h2);
    if (kept.empty() || kept.size() != whole.size()) {
        // Not 0, so the checker records a failed read or a changed size as a failure, not as a
        // match.
        d.differing = -1;
        return d;
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i] == whole[i]) continue;
        if (d.differing++ == 0) {
            // Pixels lie row by row: at width 540, index 1000 is x 460, y 1.
            d.firstX = static_cast<int>(i % static_cast<size_t>(w));
            d.firstY = static_cast<int>(i / static_cast<size_t>(w));
            d.kept = kept[i];
            d.whole = whole[i];
        }
    }
    return d;
}

namespace {
// After the presentation's own drawing, before frame captures read it.
constexpr int kCheckOrder = 500000;
}  // namespace

KeptFrameChecker::KeptFrameChecker(int every) : every_(every < 1 ? 1 : every) {
    hook_ = engine::FrameHooks::Add(engine::FramePhase::Render, [this] {
        // With every_ at 3, frames 0, 3 and 6 are compared; skipped frames still count in seen_.
        if (seen_++ % every_ != 0 || engine::Presentation::Get() == nullptr) return;
        const engine::RenderStats stats = engine::Presentation::Get()->lastRender();
        const FrameDifference d = CompareKeptWithWholeRedraw();
        ++checked;
        const engine::Presentation* p = engine::Presentation::Get();
        const long long screen = static_cast<long long>(p->screenWidth()) * p->screenHeight();
        if (!stats.unchanged && stats.dirtyRects > 0 && stats.dirtyPixels < screen) ++changedFrames;
        if (d.differing != 0 && failedFrame < 0) {
            // seen_ has already moved on, so one less is this frame's number, counted from 0.
            failedFrame = seen_ - 1;
            failure = d;
        }
    }, kCheckOrder);
}

KeptFrameChecker::~KeptFrameChecker() { engine::FrameHooks::Remove(hook_); }

}  // namespace testsupport

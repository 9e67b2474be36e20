/*
 * Takes pictures of the screen in two coroutines, one writing a PNG file and the other handing a
 * texture to event handlers. The public calls only check or pack the request and start the steps;
 * the pixels are read after EndOfFrame, by ReadScreen in both cases. The file route keeps its
 * target in the shared fileName member, while the texture route carries its own copy of the
 * rectangle and border, so a later texture request does not change an earlier one.
 */
#include "ZorvLib/Core/ZorvScreenshot.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/app/App.h"

namespace Zorv {
namespace {

namespace fs = std::filesystem;

// Both separators are refused on every platform, so "a/b.png" and "a\b.png" fail alike, and an
// embedded NUL is refused because C file functions would cut the path there.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// Both sizes are zeroed first, so a caller that ignores the result gets 0 by 0 when there is no
// renderer.
bool ScreenSize(int& width, int& height) {
    width = 0;
    height = 0;
    SDL_Renderer* renderer = engine::App::Renderer();
    return renderer != nullptr && SDL_GetRendererOutputSize(renderer, &width, &height) == 0;
}

// Copies the screen's pixels of `area` into `target` at (atX, atY); SDL clips the area to the screen, so parts of
// it outside keep the target's pixels.
void ReadScreen(const SDL_Rect& area, Texture2D& target, int atX, int atY) {
    SDL_Renderer* renderer = engine::App::Renderer();
    SDL_Surface* surface = target.Surface();
    if (renderer == nullptr || surface == nullptr || area.w <= 0 || area.h <= 0) return;
    // Byte address of (atX, atY): with a 10-pixel border and 3 bytes a pixel this is 10 rows of
    // pitch plus 30 bytes. The full pitch is also the row step given to SDL, so the margins beside
    // each row stay untouched.
    auto* start = static_cast<Uint8*>(surface->pixels) + atY * surface->pitch + atX * surface->format->BytesPerPixel;
    if (SDL_RenderReadPixels(renderer, &area, surface->format->format, start, surface->pitch) != 0) {
        ZorvLog::Warn(std::string("ZorvScreenshot: cannot read the screen: ") + SDL_GetError());
    }
}

}  // namespace

std::string ZorvScreenshot::RectText(const engine::Rect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

std::string ZorvScreenshot::getScreenShotFilePath() const { return (engine::App::DataDir() / fileName).string(); }

void ZorvScreenshot::Capture(const std::string& name) {
    ZorvLog::Dbg("Capture is called.");
    // The name is joined to the data folder and an existing file there is deleted: it must not reach outside.
    if (!IsPlainFileName(name) || engine::App::DataDir().empty()) {
        ZorvLog::Error("ZorvScreenshot: not a plain file name in the data folder: " + name);
        return;
    }
    fileName = name;
    std::string path = getScreenShotFilePath();
    std::error_code ec;
    // The error_code overloads do not throw; a failed query counts as no file.
    if (fs::exists(path, ec)) {
        fs::remove(path, ec);
        ZorvLog::Dbg("Deleting the file at: " + path);
    } else {
        ZorvLog::Dbg("[not deleting] File does not exists at:  " + path);
    }
    StartSteps(CaptureSteps());
}

bool ZorvScreenshot::WriteScreenPng(const std::string& path) {
    int width = 0;
    int height = 0;
    if (!ScreenSize(width, height) || width <= 0 || height <= 0) {
        ZorvLog::Warn("ZorvScreenshot: no screen to capture");
        return false;
    }
    // A screen larger than MAX_SIDE is cropped to its top left part, not scaled.
    Texture2D picture(std::min(width, Texture2D::MAX_SIDE), std::min(height, Texture2D::MAX_SIDE),
                      Texture2D::Format::RGB24);
    ReadScreen(SDL_Rect{0, 0, picture.width(), picture.height()}, picture, 0, 0);
    std::string error;
    if (!picture.SavePng(path, &error)) {
        ZorvLog::Warn("ZorvScreenshot: " + error);
        return false;
    }
    return true;
}

engine::Steps ZorvScreenshot::CaptureSteps() {
    ZorvLog::Dbg("ZorvScreenshot: capture sequence began.");
    co_await engine::EndOfFrame{};
    ZorvLog::Dbg("ZorvScreenshot: capturing the screen.");
    // The name is read now: a later Capture before this point redirects this one.
    WriteScreenPng(getScreenShotFilePath());
    co_await engine::NextFrame{};
    if (ScreenshotCompleted.Count() > 0) ScreenshotCompleted.Invoke(getScreenShotFilePath());
    ZorvLog::Dbg("ZorvScreenshot: capture sequence finished.");
}

void ZorvScreenshot::CaptureScreen(int border) {
    int width = 0;
    int height = 0;
    ScreenSize(width, height);
    CaptureScreenPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), border);
}

void ZorvScreenshot::CaptureScreenPixels(const engine::Rect& screenRect, int border) {
    ZorvLog::Dbg("Capturing Screen at: " + RectText(screenRect));
    StartSteps(CapturePixelsSteps(CaptureScreenInfo{screenRect, border}));
}

// The request is taken by value so that it lives in the coroutine; a reference would dangle once
// CaptureScreenPixels has returned.
engine::Steps ZorvScreenshot::CapturePixelsSteps(CaptureScreenInfo info) {
    co_await engine::EndOfFrame{};
    // The texture is sized from the request, kept within the texture limits so the copy always fits.
    int width = std::clamp(static_cast<int>(info.rect.width), 0, Texture2D::MAX_SIDE);
    int height = std::clamp(static_cast<int>(info.rect.height), 0, Texture2D::MAX_SIDE);
    // Twice the border plus the longer side must not exceed MAX_SIDE: a 1080 by 1920 picture
    // allows at most (MAX_SIDE - 1920) / 2. A negative border becomes 0.
    int border = std::clamp(info.border, 0, (Texture2D::MAX_SIDE - std::max(width, height)) / 2);
    if (border != info.border) ZorvLog::Error("ZorvScreenshot: border " + std::to_string(info.border) + " out of range");
    auto texture = std::make_shared<Texture2D>(width + 2 * border, height + 2 * border, Texture2D::Format::RGB24);
    ReadScreen(SDL_Rect{static_cast<int>(info.rect.x), static_cast<int>(info.rect.y), width, height}, *texture, border,
               border);
    if (ScreenCaptured.Count() > 0) ScreenCaptured.Invoke(texture);
}

void ZorvScreenshot::OnDestroy() {
    ScreenshotCompleted.Clear();
    ScreenCaptured.Clear();
}

}  // namespace Zorv

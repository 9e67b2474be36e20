#include "engine/render/Presentation.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/components/AnimatorAsset.h"
#include "engine/components/AudioSource.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/components/Physics2D.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/RenderQueue.h"
#include "engine/gfx/TextureCache.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/PicturePlan.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPass.h"

namespace engine {
namespace {

constexpr const char* INSTALLER_NAME = "presentation";
// Capture requests read the frame after everything else has drawn.
constexpr int CAPTURE_HOOK_ORDER = 1000000;

std::unique_ptr<Presentation>& Instance() {
    static std::unique_ptr<Presentation> instance;
    return instance;
}
App* installedFor = nullptr;
uint64_t generationCounter = 0;

// Linking this layer is enough for every App to get it.
[[maybe_unused]] const bool registered = [] {
    App::AddInstaller(INSTALLER_NAME, [](App& app) { Presentation::Install(app); });
    return true;
}();

// A camera's solid background as the first command of its pass: it replaces, not blends.
DrawCommand ViewportClear(const Camera& camera, int screenHeight) {
    const Rect r = camera.ortho().PixelRect();
    const Color c = camera.backgroundColor();
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Clear;
    clear.dst = {std::round(r.x), std::round(screenHeight - (r.y + r.height)), std::round(r.width), std::round(r.height)};
    clear.rgba[0] = Color::ToByte(c.r);
    clear.rgba[1] = Color::ToByte(c.g);
    clear.rgba[2] = Color::ToByte(c.b);
    clear.rgba[3] = Color::ToByte(c.a);
    return clear;
}

bool CoversScreen(const DrawCommand& clear, int w, int h) {
    return clear.dst.x <= 0.0f && clear.dst.y <= 0.0f && clear.dst.x + clear.dst.width >= static_cast<float>(w) &&
           clear.dst.y + clear.dst.height >= static_cast<float>(h) && clear.rgba[3] == 255;
}

}  // namespace

Presentation* Presentation::Get() { return Instance().get(); }

Presentation::Presentation(SDL_Renderer* renderer) : renderer_(renderer) {
    textureGeneration_ = ++generationCounter;
    textures_ = std::make_unique<TextureCache>(renderer);
    pictures_ = std::make_unique<PicturePlan>(*textures_, Resources::AssetsDir(), App::DataDir());
    textures_->SetDecodeListener([plan = pictures_.get()](const std::string& path, int w, int h) {
        plan->Noted(SceneManager::ActiveSceneIndex(), path, w, h);
    });
    queue_ = std::make_unique<RenderQueue>();
    // Fonts packaged with the assets in use first, then the source tree's.
    fonts_ = std::make_unique<FontLibrary>((Resources::AssetsDir() / "Fonts").string());
    if (FontLibrary::DefaultFontsDir() != (Resources::AssetsDir() / "Fonts").string()) {
        fonts_->AddSearchDirectory(FontLibrary::DefaultFontsDir());
    }
    text_ = std::make_unique<TextRenderer>(renderer, *fonts_);
    audio_ = std::make_unique<AudioSystem>();
    tweens_ = std::make_unique<TweenManager>();
    physics_ = std::make_unique<PhysicsWorld>();
    RefreshScreenSize();
    SDL_RendererInfo info;
    software_ = renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Presentation::~Presentation() { Shutdown(); }

SDL_Surface* Presentation::DirectTarget() {
    // The software renderer draws into the window's surface (or the App's own image of the window); the queue
    // blends straight into it when it is 32-bit ARGB. The dummy and most desktop drivers give XRGB, the same
    // bytes with the alpha unused, so a second, ARGB view of the same pixels serves (the alpha written there is
    // never read).
    App* app = App::Current();
    if (!software_ || app == nullptr) return nullptr;
    SDL_Surface* window = app->DrawTarget();
    if (window == nullptr || SDL_MUSTLOCK(window)) return nullptr;
    if (window->format->format == SDL_PIXELFORMAT_ARGB8888) return window;
    if (window->format->format != SDL_PIXELFORMAT_RGB888) return nullptr;
    if (directView_ == nullptr || directView_->pixels != window->pixels || directView_->w != window->w ||
        directView_->h != window->h || directView_->pitch != window->pitch) {
        if (directView_ != nullptr) SDL_FreeSurface(directView_);
        directView_ = SDL_CreateRGBSurfaceWithFormatFrom(window->pixels, window->w, window->h, 32, window->pitch,
                                                         SDL_PIXELFORMAT_ARGB8888);
    }
    return directView_;
}

void Presentation::ReleaseUnusedAssets() {
    // Rasters and labels first: they are what keeps most cached textures alive.
    SpriteLibrary::ReleaseUnusedRasters();
    if (text_) text_->ReleaseUnused();
    if (textures_) textures_->ReleaseUnused();
    if (audio_) audio_->ReleaseUnused();
}

void Presentation::Shutdown() {
    // Everything holding a texture or a voice lets go before the renderer and the mixer close.
    SpriteLibrary::ReleaseRasters();
    AudioSource::ReleaseAllVoices();
    FrameCapture::Clear();
    // The worker stops and the plan is written before the cache it fills goes.
    if (pictures_) pictures_->Save();
    pictures_.reset();
    if (textures_) textures_->SetDecodeListener(nullptr);
    if (tweens_) tweens_->Clear();
    if (text_) text_->Clear();
    text_.reset();
    fonts_.reset();
    if (textures_) textures_->Clear();
    textures_.reset();
    queue_.reset();
    if (audio_) audio_->Shutdown();
    audio_.reset();
    tweens_.reset();
    physics_.reset();
    if (directView_ != nullptr) SDL_FreeSurface(directView_);
    directView_ = nullptr;
}

void Presentation::Install(App& app) {
    if (Instance() && installedFor == &app) return;
    Instance().reset();
    if (App::Renderer() == nullptr) {
        Log::Error("Presentation: no renderer; the presentation layer is not installed");
        return;
    }
    Resources::AddKnownExtensions({".svg", ".png", ".wav", ".ogg"});
    // Names resolve afresh for each App: its assets folder may differ from the last one's.
    SpriteLibrary::Clear();
    AnimatorAsset::Clear();
    SkeletonAnimation::ClearRigCache();
    Input::Reset();
    EventSystem::current()->Reset();
    AudioSource::SetGlobalVolume(1.0f);
    Instance().reset(new Presentation(App::Renderer()));
    installedFor = &app;
    app.SetFrameKept(true);
    Presentation* p = Instance().get();
    AudioConfig audio;
    if (app.options().headless) audio.driver = "dummy";
    p->audio_->Init(audio);

    FrameHooks::AddEvent([](const SDL_Event& e) { Input::HandleEvent(e); });
    FrameHooks::Add(FramePhase::BeforeFrame, [] {
        if (Presentation* self = Get()) self->pictures_->Poll(SceneManager::ActiveSceneIndex());
    });
    FrameHooks::Add(FramePhase::Input, [] {
        Input::BeginFrame();
        if (Presentation* self = Get()) {
            self->RefreshScreenSize();
            Canvas::PrepareAll(self->screenWidth(), self->screenHeight());
        }
        EventSystem::current()->Process();
    });
    FrameHooks::Add(FramePhase::Tweens, [] {
        if (Presentation* self = Get()) {
            self->tweens_->Update(Time::deltaTime(), Time::unscaledDeltaTime());
            self->audio_->Update(Time::unscaledDeltaTime());
        }
    });
    FrameHooks::Add(FramePhase::Physics, [] { Physics2D::Step(); });
    FrameHooks::Add(FramePhase::Render, [] {
        if (Presentation* self = Get()) self->RenderFrame(true);
    });
    FrameHooks::Add(FramePhase::Render, [] { FrameCapture::ServePending(); }, CAPTURE_HOOK_ORDER);
    FrameHooks::AddPause([](bool paused) {
        if (Presentation* self = Get()) {
            self->audio_->SetPaused(paused);
            if (paused) self->pictures_->Save();
        }
    });
    FrameHooks::AddQuit([] {
        Instance().reset();
        installedFor = nullptr;
    });
}

void Presentation::RefreshScreenSize() {
    int w = 0, h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    screenWidth_ = std::max(1, w);
    screenHeight_ = std::max(1, h);
}

void Presentation::RenderFrame(bool draw) {
    stats_ = {};
    RefreshScreenSize();
    const int w = screenWidth();
    const int h = screenHeight();
    frame_.Clear();
    const App* app = App::Current();
    queue_->SetExactFrame((app != nullptr && app->capturing()) || FrameCapture::PendingCount() > 0);
    bool base = false;  // whether something already paints the whole screen before anything blends on it
    // A copy into kept room: whatever the walk calls may ask for the cameras again.
    const std::vector<Camera*>& cameras = Camera::allCameras();
    cameras_.assign(cameras.begin(), cameras.end());
    for (Camera* camera : cameras_) {
        ++stats_.cameras;
        camera->Sync();  // in line with its Transform and the screen, once for every renderer below
        if (camera->clearFlags() == CameraClearFlags::SolidColor) {
            const DrawCommand clear = ViewportClear(*camera, h);
            if (!base && !CoversScreen(clear, w, h)) frame_.Add(BlackScreen(w, h));
            base = true;
            frame_.Add(clear);
        }
        camera->SyncDrawContext(textureGeneration_, SpriteLibrary::RasterEpoch());
        const uint64_t context = camera->drawContext();
        const uint32_t mask = camera->cullingMask();
        const bool everyLayer = mask == 0xFFFFFFFFu;
        // By index: a renderer's Submit may enable another, which joins the end of the list.
        const auto& renderers = Renderer::All();
        for (size_t i = 0; i < renderers.size(); ++i) {
            const Renderer::Entry& e = renderers[i];
            Renderer* r = e.renderer;  // the list holds only enabled renderers of active objects
            if (r == nullptr) continue;
            if (!everyLayer && e.layer >= 0 && e.layer < 32 && (mask & (1u << e.layer)) == 0) continue;
            // Most renderers sit still: what they queued last is queued again without a call to them.
            if (e.context == context && Transform::PoseWatchValue(e.watch) == e.pose) {
                const int again = queue_->SubmitKept(e.keptSlot);
                if (again >= 0) {
                    stats_.sprites += again;
                    continue;
                }
            }
            stats_.sprites += r->Submit(*queue_, *camera);
        }
        if (!base && queue_->Size() > 0) {
            frame_.Add(BlackScreen(w, h));
            base = true;
        }
        queue_->Record(frame_);
    }
    Canvas::PrepareAll(w, h);
    // The same walk finds what lies under a resting mouse, which spares the next frame a raycast of its own.
    EventSystem* events = EventSystem::current();
    const std::span<UiProbe> probes = events->BeginHoverProbes();
    for (Canvas* canvas : Canvas::DrawOrder()) {
        ++stats_.canvases;
        const bool probing = !probes.empty() && EventSystem::CanvasRaycasts(canvas);
        stats_.uiItems += UiPass::Draw(*canvas, *queue_, h, probing ? probes : std::span<UiProbe>{});
    }
    events->EndHoverProbes();
    if (!base) frame_.Add(BlackScreen(w, h));
    queue_->Record(frame_);
    if (!draw) {
        frame_.Clear();
        return;
    }
    Show();
}

DrawCommand Presentation::BlackScreen(int w, int h) {
    DrawCommand black;
    black.kind = DrawCommand::Kind::Clear;
    black.dst = {0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)};
    black.rgba[0] = black.rgba[1] = black.rgba[2] = 0;
    black.rgba[3] = 255;
    return black;
}

void Presentation::Show() {
    App* app = App::Current();
    SDL_Surface* target = DirectTarget();
    const int w = screenWidth();
    const int h = screenHeight();
    const IntRect screen{0, 0, w, h};
    // The kept picture is good only for the surface it was drawn into.
    const bool sameSurface = target != nullptr && target == keptSurface_ && keptPixels_ == target->pixels &&
                             keptW_ == w && keptH_ == h;
    bool full = !haveLast_ || !sameSurface || forceFull_;
    forceFull_ = false;
    if (app != nullptr && app->TakeFullRedraw()) full = true;
    // An overlay drawn after us (the tester tools) changes pixels we do not know of: each frame is drawn whole,
    // which also wipes the overlay's last picture, and the App presents it with the overlay on top.
    const bool overlay = app != nullptr && app->overlayActive();
    if (overlay) full = true;
    if (!full && frame_.Equals(last_)) {
        stats_.unchanged = true;
        if (app != nullptr) app->SkipPresent();
        // The lists are equal, but the kept commands say where they stood in this one.
        last_.Swap(frame_);
        return;
    }
    if (target == nullptr) {
        // No picture of ours survives a present here (an accelerated renderer's back buffer): draw it whole.
        stats_.drawn = queue_->Draw(renderer_, nullptr, frame_);
        stats_.dirtyRects = 1;
        stats_.dirtyPixels = static_cast<long long>(w) * h;
    } else {
        region_.Reset(screen);
        if (full) {
            region_.AddScreen();
        } else {
            changed_.clear();
            frame_.ChangedSince(last_, screen, changed_);
            for (const IntRect& r : changed_) region_.Add(r);
            region_.Finish();
        }
        stats_.drawn += queue_->Draw(renderer_, target, frame_, std::span<const IntRect>(region_.Rects()));
        stats_.dirtyRects = static_cast<int>(region_.Rects().size());
        stats_.dirtyPixels = region_.Area();
        SDL_RenderFlush(renderer_);
        if (app != nullptr && !overlay && !region_.Empty()) {
            rects_.clear();
            for (const IntRect& r : region_.Rects()) rects_.push_back({r.x, r.y, r.w, r.h});
            // Only what changed travels to the window.
            app->PresentRects(rects_.data(), static_cast<int>(rects_.size()));
        }
        if (app != nullptr && !overlay) app->SkipPresent();
        keptSurface_ = target;
        keptPixels_ = target->pixels;
        keptW_ = w;
        keptH_ = h;
    }
    queue_->EndFrame();
    last_.Swap(frame_);
    haveLast_ = true;
}

void Presentation::InvalidateFrame() { forceFull_ = true; }

}  // namespace engine

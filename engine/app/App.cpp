#include "engine/app/App.h"

#include "engine/app/RendererChoice.h"
#include "engine/app/X11Events.h"
#include "engine/app/X11Present.h"

#include "engine/net/Http.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <chrono>
#include <cstdlib>
#include <exception>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double HEADLESS_STEP = 1.0 / 60.0;
// More physics steps than this in one frame means we are far behind; drop the rest rather than spiral.
constexpr int MAX_PHYSICS_STEPS_PER_FRAME = 8;
constexpr int PAUSED_EVENT_WAIT_MS = 50;
[[maybe_unused]] constexpr int MMAP_THRESHOLD_BYTES = 256 * 1024;

App* current = nullptr;

std::vector<std::pair<std::string, std::function<void(App&)>>>& Installers() {
    static std::vector<std::pair<std::string, std::function<void(App&)>>> installers;
    return installers;
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() { Shutdown(); }

App* App::Current() { return current; }

const std::filesystem::path& App::DataDir() {
    static const fs::path none;
    return current != nullptr ? current->dataDir_ : none;
}

SDL_Renderer* App::Renderer() { return current != nullptr ? current->renderer_ : nullptr; }
SDL_Window* App::Window() { return current != nullptr ? current->window_ : nullptr; }

void App::AddInstaller(std::string name, std::function<void(App&)> fn) {
    for (auto& [have, installer] : Installers()) {
        if (have == name) {
            installer = std::move(fn);
            return;
        }
    }
    Installers().emplace_back(std::move(name), std::move(fn));
}

void App::RemoveInstaller(const std::string& name) {
    std::erase_if(Installers(), [&](const auto& entry) { return entry.first == name; });
}

std::filesystem::path App::ResolveDataDir(const std::string& fromOptions) {
    if (!fromOptions.empty()) return fromOptions;
    if (const char* env = std::getenv("PLINKORY_DATA_DIR"); env != nullptr && *env != '\0') return env;
    if (char* pref = SDL_GetPrefPath("Zorv", "Plinkory")) {
        fs::path path = pref;
        SDL_free(pref);
        return path;
    }
    return fs::temp_directory_path() / "plinkory";
}

bool App::Init() {
    if (initialized_) return true;
    if (current != nullptr) {
        Log::Error("App: another App is already running");
        return false;
    }
    if (options_.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        if (options_.fixedStep <= 0.0) options_.fixedStep = HEADLESS_STEP;
        options_.pace = false;
    }

#if defined(__GLIBC__)
    // Pictures are large, short-lived blocks: a fixed threshold keeps them in maps of their own, which go back to
    // the system when freed. (glibc otherwise raises the threshold past each freed picture, and later ones land
    // in the heap among small objects, where their pages stay the process's after a scene change.)
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD_BYTES);
#endif
    dataDir_ = ResolveDataDir(options_.dataDir);
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (ec) {
        Log::Error("App: cannot create the data folder '" + dataDir_.string() + "': " + ec.message());
    } else {
        Log::SetFile((dataDir_ / "plinkory.log").string());
    }
    if (!options_.assetsDir.empty()) Resources::SetAssetsDir(options_.assetsDir);
    if (options_.seed) Random::Seed(*options_.seed);
    // The protected store's key is build configuration shipped with the assets, never code.
    ObscuredPrefs::LoadKeyFromSettings((Resources::AssetsDir() / ObscuredPrefs::SETTINGS_ASSET).string());
    if (!ec) PlayerPrefs::Open(dataDir_.string());

    // Before SDL's video starts here: the look at the accelerated renderer forks.
    const RendererChoice::Probe probe = RendererChoice::ProbeAccelerated(options_.headless);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("App: SDL_Init failed: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // Audio is the mixer's to start (and to close again when there is no device): see AudioSystem.
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (window_ == nullptr) {
        Log::Error(std::string("App: cannot create the window: ") + SDL_GetError());
        SDL_Quit();
        sdlStarted_ = false;
        return false;
    }
    RendererChoice::Outcome chosen = RendererChoice::Create(window_, options_.headless, probe);
    renderer_ = chosen.renderer;
    if (renderer_ == nullptr) {
        Log::Error("App: cannot create a renderer: " + chosen.reason);
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
        sdlStarted_ = false;
        return false;
    }
    present_ = std::move(chosen.present);
    presentReason_ = chosen.presentReason;
    const std::string which = std::string("Renderer: ") + (chosen.software ? "software" : "accelerated") + " (" +
                              chosen.reason + ")";
    const std::string path = std::string("Present: ") +
                             (present_ ? "own X11 image" : chosen.software ? "SDL window surface" : "renderer") +
                             " (" + presentReason_ + ")";
    if (options_.headless) {
        Log::Debug(which);
        Log::Debug(path);
    } else {
        Log::Info(which);
        Log::Info(path);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (!options_.headless) {
        std::string why;
        events_ = X11Events::Create(window_, why);
        if (events_ && present_) events_->IgnoreEventType(present_->noteType());
        Log::Debug(std::string("Events: ") + (events_ ? "SDL's pump when the connection has news" : "SDL's pump every frame") +
                   " (" + why + ")");
    }

    Time::Reset();
    Time::SetSimulatedRealtime(options_.fixedStep > 0.0);
    current = this;
    initialized_ = true;
    shutDown_ = false;

    auto installers = Installers();
    for (auto& [name, installer] : installers) {
        try {
            if (installer) installer(*this);
        } catch (const std::exception& e) {
            Log::Error("App: installer '" + name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("App: installer '" + name + "' failed");
        }
    }
    if (options_.initialScene >= 0) {
        if (SceneRegistry::Has(options_.initialScene)) {
            SceneManager::LoadSceneNow(options_.initialScene);
        } else {
            Log::Warning("App: no scene " + std::to_string(options_.initialScene) + " to start with");
        }
    }
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

void App::SetPaused(bool paused) {
    if (paused_ == paused || !initialized_) return;
    paused_ = paused;
    Log::Info(paused ? "Application paused" : "Application resumed");
    World::BroadcastPause(paused);
    FrameHooks::RunPause(paused);
    // A phone may kill a paused app without warning: everything the player earned is on disk by now.
    if (paused) PlayerPrefs::Save();
    // The time spent paused is not a frame.
    if (!paused) lastCounter_ = SDL_GetPerformanceCounter();
}

void App::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: SetPaused(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!minimized_) SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    minimized_ = false;
                    fullRedraw_ = true;
                    SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (present_ && present_->Resize(event.window.data1, event.window.data2)) {
                        // A renderer made on a surface does not follow it by itself.
                        SDL_RenderSetViewport(renderer_, nullptr);
                    }
                    fullRedraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    fullRedraw_ = true;
                    break;
                default: break;
            }
            break;
        default: break;
    }
    FrameHooks::RunEvent(event);
}

bool App::RunFrame() {
    if (!initialized_ || shutDown_ || quitRequested_) return false;
    if (paused_) {
        SDL_Event event;
        bool got = options_.headless ? SDL_PollEvent(&event) != 0
                                     : SDL_WaitEventTimeout(&event, PAUSED_EVENT_WAIT_MS) != 0;
        if (got) {
            HandleEvent(event);
            DrainEvents();
        }
        // Resumed by these events: the frame runs in this same iteration.
        if (paused_ || quitRequested_) return !quitRequested_;
    }
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    // Completed requests reach their callbacks here, on the main thread, never inside the call that started them.
    Http::Poll();
    FrameHooks::Run(FramePhase::BeforeFrame);
    DrainEvents();
    if (paused_ || quitRequested_) return !quitRequested_;
    FrameHooks::Run(FramePhase::Input);

    double dt = options_.fixedStep;
    if (dt <= 0.0) {
        const uint64_t now = SDL_GetPerformanceCounter();
        dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    lastCounter_ = frameStart;
    RunFrameBody(dt);
    if (present_) present_->Tick(SDL_GetTicks64());
    // A save the folder refused is tried again here until it takes it.
    PlayerPrefs::RetryPending();

    if (options_.pace && Time::targetFrameRate() > 0) {
        Pace(frameStart);
    } else {
        nextFrameAt_ = 0;
    }
    return !quitRequested_;
}

void App::DrainEvents() {
    // SDL_PollEvent asks the window system on every call; one pump, then the queue, asks it once a frame. Events
    // pushed by the game or other threads wait in SDL's queue, read below whether or not the pump ran.
    if (!events_ || events_->PumpDue(SDL_GetTicks64())) SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(event);
}

void App::Pace(uint64_t frameStart) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const auto budget = static_cast<uint64_t>(static_cast<double>(frequency) / Time::targetFrameRate());
    // Frames are due on a steady grid, so that oversleeping one frame shortens the next wait rather than the
    // rate; a frame that ran far behind (a scene load) starts the grid afresh.
    if (nextFrameAt_ == 0 || frameStart > nextFrameAt_ + budget) {
        nextFrameAt_ = frameStart + budget;
    } else {
        nextFrameAt_ += budget;
    }
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= nextFrameAt_) return;
    const auto wait = std::chrono::nanoseconds(
        static_cast<int64_t>(static_cast<double>(nextFrameAt_ - now) * 1e9 / static_cast<double>(frequency)));
    std::this_thread::sleep_for(wait);
}

void App::RunFrameBody(double dt) {
    Time::BeginFrame(dt);
    World::RunStart();
    World::RunUpdate();
    StepScheduler::RunStepPhase();
    FrameHooks::Run(FramePhase::Tweens);
    DelayedCalls::Run();
    World::RunLateUpdate();

    physicsAccumulator_ += Time::deltaTime();
    int physicsSteps = 0;
    while (physicsAccumulator_ + 1e-9 >= Time::FIXED_DELTA_TIME) {
        physicsAccumulator_ -= Time::FIXED_DELTA_TIME;
        if (++physicsSteps > MAX_PHYSICS_STEPS_PER_FRAME) {
            physicsAccumulator_ = 0.0;
            break;
        }
        FrameHooks::Run(FramePhase::Physics);
    }

    if (renderer_ != nullptr) {
        if (!frameKept_) {
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
        }
        presentSkipped_ = false;
        FrameHooks::Run(FramePhase::Render);
        if (!capturePath_.empty()) {
            if (!SavePixels(capturePath_)) captureFailed_ = true;
            capturePath_.clear();
            captured_ = true;
        }
        if (!presentSkipped_) PresentWhole();
        presentSkipped_ = false;
    }

    StepScheduler::RunEndOfFramePhase();
    World::RunDestroyPhase();
    SceneManager::ProcessPendingLoad();
    FrameHooks::Run(FramePhase::AfterFrame);
    SceneManager::EndFrame();
    ++framesRun_;
}

long long App::pumpsSkipped() const { return events_ ? events_->skipped() : 0; }
long long App::pumpsRun() const { return events_ ? events_->pumps() : 0; }

bool App::TakeFullRedraw() {
    const bool full = fullRedraw_;
    fullRedraw_ = false;
    return full;
}

SDL_Surface* App::DrawTarget() {
    if (window_ == nullptr || renderer_ == nullptr) return nullptr;
    if (present_) return present_->surface();
    return SDL_GetWindowSurface(window_);
}

void App::PresentRects(const SDL_Rect* rects, int count) {
    if (present_) {
        present_->Present(rects, count);
    } else if (window_ != nullptr) {
        SDL_UpdateWindowSurfaceRects(window_, rects, count);
    }
}

void App::PresentWhole() {
    if (present_) {
        SDL_RenderFlush(renderer_);
        present_->PresentAll();
    } else {
        SDL_RenderPresent(renderer_);
    }
}

void App::CaptureNextFrame(std::string path) { capturePath_ = std::move(path); }

bool App::SavePixels(const std::string& path) {
    if (renderer_ == nullptr) {
        Log::Error("Screenshot: no renderer");
        return false;
    }
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error(std::string("Screenshot: no output size: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Screenshot: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (!ok) Log::Error(std::string("Screenshot: cannot read pixels: ") + SDL_GetError());
    if (ok) {
        std::error_code ec;
        fs::path parent = fs::path(path).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
        if (!ok) Log::Error("Screenshot: cannot write '" + path + "': " + IMG_GetError());
    }
    SDL_FreeSurface(surface);
    if (ok) Log::Info("Screenshot saved: " + path);
    return ok;
}

bool App::RenderAndSave(const std::string& path) {
    if (renderer_ == nullptr) {
        Log::Error("Screenshot: no renderer");
        return false;
    }
    if (!frameKept_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    fullRedraw_ = true;
    savingFrame_ = true;
    FrameHooks::Run(FramePhase::Render);
    savingFrame_ = false;
    fullRedraw_ = false;
    presentSkipped_ = false;
    return SavePixels(path);
}

int App::Run() {
    if (!Init()) return 1;
    const std::string& shot = options_.screenshotPath;
    while (!quitRequested_) {
        if (options_.frames >= 0 && framesRun_ >= options_.frames) break;
        if (!shot.empty() && options_.frames >= 0 && framesRun_ == options_.frames - 1) CaptureNextFrame(shot);
        if (!RunFrame()) break;
    }
    // Quit before the last frame (or no frame count): the screenshot shows the state we stopped in.
    if (!shot.empty() && !captured_ && !RenderAndSave(shot)) captureFailed_ = true;
    Shutdown();
    return captureFailed_ ? 1 : 0;
}

void App::Shutdown() {
    if (!initialized_ || shutDown_) return;
    shutDown_ = true;
    World::BroadcastQuit();
    // The last values were set just now; they reach the disk before any teardown that could still fail.
    PlayerPrefs::Close();
    FrameHooks::RunQuit();
    Http::Shutdown();
    World::Clear();
    DelayedCalls::Clear();
    FrameHooks::Clear();
    SceneManager::Reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    // The image goes after the renderer drawing into it, and before the window it is shown in.
    present_.reset();
    events_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
    initialized_ = false;
    if (current == this) current = nullptr;
    Log::SetFile("");
}

}  // namespace engine

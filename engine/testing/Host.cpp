/*
 * Boots an App from a reset state for a test, advances it frame by frame and feeds it made-up
 * input through SDL's event queue. The constructor resets state shared by the whole process, so
 * two Hosts should not be alive at once. Input methods only queue events; a test then runs frames
 * with Step or StepUntil.
 */
#include "engine/testing/Host.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StepScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

// Tests start from the same random state every time.
constexpr uint64_t HOST_SEED = 20240601;

// mkdtemp replaces the six X characters in place and creates the folder, so `pattern` holds the
// real path afterwards.
fs::path MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "plinkory-host-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Host: cannot create a temporary data folder");
    return pattern;
}

}  // namespace

Host::Host() : Host(HostOptions{}) {}

Host::Host(HostOptions options) {
    // Whatever an earlier test left behind goes first.
    World::Clear();
    StepScheduler::StopAll();
    DelayedCalls::Clear();
    FrameHooks::Clear();
    SceneManager::Reset();
    Time::Reset();
    Clock::Reset();
    Random::Seed(HOST_SEED);

    // Only a folder made here is deleted later; one passed in by the caller is kept.
    ownsDataDir_ = options.dataDir.empty();
    dataDir_ = ownsDataDir_ ? MakeTempDir() : fs::path(options.dataDir);
    AppOptions app;
    app.headless = true;
    app.fixedStep = 1.0 / 60.0;
    app.pace = false;
    app.width = options.width;
    app.height = options.height;
    app.dataDir = dataDir_.string();
    app.assetsDir = options.assetsDir;
    app.initialScene = options.initialScene;
    app_ = std::make_unique<App>(app);
    if (!app_->Init()) {
        // A constructor that throws never gets its destructor run, so the temporary folder has to
        // be removed here.
        RemoveOwnDataDir();
        throw std::runtime_error("Host: the app did not start (see the log)");
    }
}

Host::~Host() {
    app_->Shutdown();
    app_.reset();
    Time::Reset();
    Clock::Reset();
    RemoveOwnDataDir();
}

void Host::RemoveOwnDataDir() {
    if (!ownsDataDir_) return;
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(dataDir_, ec);
}

void Host::Step(int frames) {
    for (int i = 0; i < frames; ++i) app_->RunFrame();
}

// The condition is tested before the first frame and after each one: with maxFrames 3 it is tested
// up to four times over three frames.
bool Host::StepUntil(const std::function<bool()>& pred, int maxFrames) {
    if (pred()) return true;
    for (int i = 0; i < maxFrames; ++i) {
        app_->RunFrame();
        if (pred()) return true;
    }
    return false;
}

void Host::PushEvent(SDL_Event event) {
    if (SDL_PushEvent(&event) < 0) Log::Error(std::string("Host: cannot push an event: ") + SDL_GetError());
}

namespace {
Uint32 WindowId() { return App::Window() != nullptr ? SDL_GetWindowID(App::Window()) : 0; }

SDL_Event MouseButton(Uint32 type, int x, int y, int button) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = WindowId();
    e.button.which = 0;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    // Every press counts as a single click, so two Click calls do not form a double click.
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = WindowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    // Derived through the current keyboard layout, so code that reads either the keycode or the
    // scancode sees the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = WindowId();
    e.window.event = what;
    return e;
}
}  // namespace

void Host::MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.x = x;
    e.motion.y = y;
    PushEvent(e);
}

void Host::MouseDown(int x, int y, int button) { PushEvent(MouseButton(SDL_MOUSEBUTTONDOWN, x, y, button)); }
void Host::MouseUp(int x, int y, int button) { PushEvent(MouseButton(SDL_MOUSEBUTTONUP, x, y, button)); }

// Both events are queued with no frame between them. To hold the button across frames, call
// MouseDown, Step and then MouseUp.
void Host::Click(int x, int y) {
    MouseDown(x, y);
    MouseUp(x, y);
}

void Host::KeyDown(SDL_Keycode key) { PushEvent(Key(SDL_KEYDOWN, key)); }
void Host::KeyUp(SDL_Keycode key) { PushEvent(Key(SDL_KEYUP, key)); }

void Host::KeyPress(SDL_Keycode key) {
    KeyDown(key);
    KeyUp(key);
}

void Host::FocusLost() { PushEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST)); }
void Host::FocusGained() { PushEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED)); }

bool Host::SaveScreenshot(const std::string& path) { return app_->RenderAndSave(path); }

}  // namespace engine::testing

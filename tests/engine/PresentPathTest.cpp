// How frames reach the window. Without an X11 desktop (the dummy driver of tests and headless runs) the software
// renderer draws into SDL's window surface, and says so in the log; under a real X server it draws into an image
// of ours, and what the window then shows must be exactly what was drawn, frame after frame, after a resize, and
// in a screenshot.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RenderTestSupport.h"
#include "engine/app/App.h"
#include "engine/app/X11Present.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Presentation.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Host.h"

#if __has_include(<X11/Xlib.h>) && __has_include(<X11/Xutil.h>)
#define PRESENT_TEST_X11 1
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#endif

namespace {

using engine::testing_support::LogRecorder;

TEST(PresentPath, DummyDriverKeepsSdlWindowSurfaceAndLogsWhy) {
    const engine::LogLevel before = engine::Log::MinLevel();
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
    LogRecorder log;
    {
        engine::testing::Host host;
        EXPECT_FALSE(host.app().ownPresent());
        EXPECT_NE(host.app().presentReason().find("dummy"), std::string::npos) << host.app().presentReason();
        // Frames still reach the window surface: the drawn pixels are what the surface holds.
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->SetBackgroundColor(
            engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
        host.Step(2);
        SDL_Surface* target = host.app().DrawTarget();
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target, SDL_GetWindowSurface(engine::App::Window()));
        const auto* row = static_cast<const Uint32*>(target->pixels);
        EXPECT_EQ(row[0] & 0xFFFFFFu, 0xFF0000u);
    }
    engine::Log::SetMinLevel(before);
    EXPECT_EQ(log.Count("Present: SDL window surface (the video driver is dummy, not x11)"), 1);
}

#if defined(PRESENT_TEST_X11)

// A virtual X server of the test's own on a free display; Skip() says why when there is none to start.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) {
            why_ = "no pipe";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes with the test, however the test ends; its chatter stays out of the test's output.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) {
                dup2(quiet, 1);
                dup2(quiet, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "400x300x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            why_ = "cannot fork";
            return;
        }
        // The server writes its display number once it accepts clients.
        std::string got;
        pollfd wait{fds[0], POLLIN, 0};
        char buffer[32];
        while (got.find('\n') == std::string::npos && poll(&wait, 1, 10000) > 0) {
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            got.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (got.find('\n') == std::string::npos) {
            why_ = "Xvfb is not installed or did not start";
            return;
        }
        name_ = ":" + got.substr(0, got.find('\n'));
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    const std::string& name() const { return name_; }
    const std::string& why() const { return why_; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string why_;
};

// The variables the test sets for the App, put back afterwards.
class ScopedEnv {
public:
    void Set(const char* key, const std::string& value) {
        const char* was = std::getenv(key);
        saved_.push_back({key, was != nullptr, was != nullptr ? was : ""});
        setenv(key, value.c_str(), 1);
    }
    void Unset(const char* key) {
        const char* was = std::getenv(key);
        saved_.push_back({key, was != nullptr, was != nullptr ? was : ""});
        unsetenv(key);
    }
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->had) {
                setenv(it->key.c_str(), it->value.c_str(), 1);
            } else {
                unsetenv(it->key.c_str());
            }
        }
    }

private:
    struct Saved {
        std::string key;
        bool had;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// What the X server shows in the window at (x, y), read through a connection of its own.
class WindowReader {
public:
    explicit WindowReader(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}
    ~WindowReader() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    // 0xRRGGBB of every pixel in the rectangle, row by row.
    std::vector<unsigned long> Read(unsigned long window, int x, int y, int w, int h) {
        std::vector<unsigned long> out;
        XImage* image = XGetImage(display_, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                  AllPlanes, ZPixmap);
        if (image == nullptr) return out;
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) out.push_back(XGetPixel(image, i, j) & 0xFFFFFFul);
        }
        XDestroyImage(image);
        return out;
    }

private:
    Display* display_;
};

class OwnX11Present : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server.why().empty()) GTEST_SKIP() << "no X server for this test: " << server.why();
        env.Set("DISPLAY", server.name());
        env.Set("SDL_VIDEODRIVER", "x11");
        env.Set("SDL_RENDER_DRIVER", "software");
        env.Set("SDL_AUDIODRIVER", "dummy");
        engine::World::Clear();
        engine::AppOptions options;
        options.width = 160;
        options.height = 120;
        options.fixedStep = 1.0 / 60.0;
        options.pace = false;
        options.initialScene = -1;
        options.dataDir = (std::filesystem::temp_directory_path() / ("plinkory-present-" + std::to_string(getpid())))
                              .string();
        app = std::make_unique<engine::App>(options);
        ASSERT_TRUE(app->Init());
        SDL_SysWMinfo wm;
        SDL_VERSION(&wm.version);
        ASSERT_EQ(SDL_GetWindowWMInfo(engine::App::Window(), &wm), SDL_TRUE);
        window = wm.info.x11.window;
        display = wm.info.x11.display;
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(4.8f);
    }
    void TearDown() override {
        if (app) app->Shutdown();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("plinkory-present-" + std::to_string(getpid())),
                                    ec);
    }
    // Whether what the window's mapping brought has been handed to SDL, so that its pump is left out.
    bool MappingHandedOver() {
        for (int i = 0; i < 200 && app->pumpsSkipped() == 0; ++i) {
            Frame();
            SDL_Delay(10);
        }
        return app->pumpsSkipped() > 0;
    }
    // Runs a frame and returns once the server has handled what it sent.
    void Frame() {
        app->RunFrame();
        XSync(display, False);
    }
    int CountNot(const std::vector<unsigned long>& pixels, unsigned long colour) {
        int n = 0;
        for (unsigned long p : pixels) n += p != colour ? 1 : 0;
        return n;
    }

    VirtualDisplay server;
    ScopedEnv env;
    std::unique_ptr<engine::App> app;
    unsigned long window = 0;
    Display* display = nullptr;  // the game's own connection
    engine::Camera* camera = nullptr;
};

TEST_F(OwnX11Present, WindowShowsEachFrameAndTheScreenshotReadsTheSame) {
    ASSERT_TRUE(app->ownPresent()) << app->presentReason();
    EXPECT_NE(app->presentReason().find("MIT-SHM"), std::string::npos) << app->presentReason();
    WindowReader reader(server.name());
    ASSERT_TRUE(reader.ok());

    // One colour after another: a stale picture in the window would show the one before.
    struct Case {
        engine::Color colour;
        unsigned long shown;
    };
    const Case cases[] = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, 0xFF0000},
        {{0.0f, 1.0f, 0.0f, 1.0f}, 0x00FF00},
        {{0.0f, 0.0f, 1.0f, 1.0f}, 0x0000FF},
    };
    for (const Case& c : cases) {
        camera->SetBackgroundColor(c.colour);
        Frame();
        EXPECT_EQ(CountNot(reader.Read(window, 0, 0, 160, 120), c.shown), 0) << std::hex << c.shown;
    }
    // A frame like the last sends nothing, and the window keeps its picture.
    Frame();
    EXPECT_EQ(CountNot(reader.Read(window, 0, 0, 160, 120), 0x0000FF), 0);

    // The screenshot path reads our image: the same pixels the window shows.
    const std::string shot = (std::filesystem::path(engine::App::DataDir()) / "shot.png").string();
    ASSERT_TRUE(app->RenderAndSave(shot));
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 160);
    EXPECT_EQ(saved->h, 120);
    int wrong = 0;
    for (int y = 0; y < saved->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(saved->pixels) + y * saved->pitch);
        for (int x = 0; x < saved->w; ++x) wrong += (row[x] & 0xFFFFFFu) != 0x0000FFu ? 1 : 0;
    }
    SDL_FreeSurface(saved);
    EXPECT_EQ(wrong, 0);
}

// A put asks for no note back: an idle frame leaves nothing on the connection for the next frame to read.
TEST_F(OwnX11Present, PutsLeaveNothingToRead) {
    ASSERT_TRUE(app->ownPresent()) << app->presentReason();
    ASSERT_TRUE(MappingHandedOver());
    const engine::Color colours[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    for (int i = 0; i < 30; ++i) {
        camera->SetBackgroundColor(colours[i % 3]);
        app->RunFrame();
        XSync(display, False);  // reads everything the server sent
        // The present's own note, once a second, is the one thing that may come.
        XEvent note;
        while (XCheckTypedEvent(display, XShmGetEventBase(display) + ShmCompletion, &note) == True) {
        }
        EXPECT_EQ(XEventsQueued(display, QueuedAlready), 0) << "frame " << i;
    }
}

// Xlib asks after its last round trip on every read until the server says something later, and an idle game hears
// nothing. The present's note once a period is that word, and it is no news for SDL's pump.
TEST_F(OwnX11Present, ANoteOnceAPeriodLetsXlibsLastRoundTripGoAndIsNoNews) {
    ASSERT_TRUE(app->ownPresent()) << app->presentReason();
    ASSERT_TRUE(MappingHandedOver());
    XSync(display, False);  // a round trip of our own: nothing comes after its answer
    const unsigned long answered = XLastKnownRequestProcessed(display);
    const long long pumpsBefore = app->pumpsRun();
    // A still picture for a little longer than the period.
    const uint64_t until = SDL_GetTicks64() + engine::X11Present::kNotePeriodMs + 300;
    while (SDL_GetTicks64() < until) {
        app->RunFrame();
        SDL_Delay(5);
    }
    EXPECT_GT(XLastKnownRequestProcessed(display), answered) << "the server said nothing after the round trip";
    // SDL's own period alone; a note taken for news would have run the pump on every frame for half a second.
    EXPECT_LE(app->pumpsRun() - pumpsBefore, 2);
}

// A server that falls frames behind (held here by another client's grab) copies the image only after later frames
// drew into it; the window still ends on the last frame.
TEST_F(OwnX11Present, ServerFallingBehindStillEndsOnTheLastFrame) {
    ASSERT_TRUE(app->ownPresent()) << app->presentReason();
    WindowReader reader(server.name());
    ASSERT_TRUE(reader.ok());
    Display* holder = XOpenDisplay(server.name().c_str());
    ASSERT_NE(holder, nullptr);
    camera->SetBackgroundColor({1.0f, 1.0f, 1.0f, 1.0f});
    Frame();
    XGrabServer(holder);
    XSync(holder, False);
    const engine::Color colours[] = {{1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
    for (const engine::Color& c : colours) {
        camera->SetBackgroundColor(c);
        app->RunFrame();
    }
    XUngrabServer(holder);
    XSync(holder, False);
    XCloseDisplay(holder);
    XSync(display, False);
    EXPECT_EQ(CountNot(reader.Read(window, 0, 0, 160, 120), 0x0000FF), 0);
}

TEST_F(OwnX11Present, ResizedWindowIsDrawnWholeAtItsNewSize) {
    ASSERT_TRUE(app->ownPresent()) << app->presentReason();
    WindowReader reader(server.name());
    ASSERT_TRUE(reader.ok());
    camera->SetBackgroundColor({1.0f, 0.0f, 0.0f, 1.0f});
    Frame();

    SDL_SetWindowSize(engine::App::Window(), 240, 180);
    camera->SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    // The size change arrives through the event queue within a few frames.
    for (int i = 0; i < 60 && engine::Presentation::Get()->screenWidth() != 240; ++i) {
        Frame();
        SDL_Delay(5);
    }
    Frame();
    ASSERT_EQ(engine::Presentation::Get()->screenWidth(), 240);
    ASSERT_EQ(engine::Presentation::Get()->screenHeight(), 180);
    EXPECT_EQ(CountNot(reader.Read(window, 0, 0, 240, 180), 0x00FF00), 0);
    int w = 0;
    int h = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(engine::App::Renderer(), &w, &h), 0);
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 180);
}

// Another client of the same server: sends the window what a player or the desktop would, and draws over it.
class OtherClient {
public:
    OtherClient(const std::string& display, unsigned long window) : display_(XOpenDisplay(display.c_str())), window_(window) {}
    ~OtherClient() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }
    Display* display() const { return display_; }
    // Once this returns, the server has handed the event to the game's connection.
    void Send(XEvent event, long mask) {
        event.xany.display = display_;
        event.xany.window = window_;
        XSendEvent(display_, window_, False, mask, &event);
        XSync(display_, False);
    }
    XEvent Pointer(int type, int x, int y) const {
        XEvent e{};
        e.type = type;
        e.xbutton.root = DefaultRootWindow(display_);
        e.xbutton.x = x;
        e.xbutton.y = y;
        e.xbutton.x_root = x;
        e.xbutton.y_root = y;
        e.xbutton.button = Button1;
        e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        e.xbutton.same_screen = True;
        return e;
    }
    XEvent Key(int type, KeySym key) const {
        XEvent e{};
        e.type = type;
        e.xkey.root = DefaultRootWindow(display_);
        e.xkey.keycode = XKeysymToKeycode(display_, key);
        e.xkey.same_screen = True;
        return e;
    }

private:
    Display* display_;
    unsigned long window_;
};

// SDL's pump no longer runs on frames where the server sent nothing new; whatever it does send still reaches the
// game on the very next frame, and a wholly kept picture is drawn again when the window was exposed.
TEST_F(OwnX11Present, WindowSystemEventsReachTheNextFrameWhileIdleFramesSkipThePump) {
    ASSERT_TRUE(app->ownPresent()) << app->presentReason();
    OtherClient other(server.name(), window);
    ASSERT_TRUE(other.ok());
    WindowReader reader(server.name());
    ASSERT_TRUE(reader.ok());
    std::vector<SDL_Event> got;
    engine::FrameHooks::AddEvent([&](const SDL_Event& e) { got.push_back(e); });
    camera->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});

    // Frames with nothing from the server, until SDL's pump is left out (it still runs a while after any news).
    auto settle = [&] {
        const long long before = app->pumpsSkipped();
        for (int i = 0; i < 200 && app->pumpsSkipped() == before; ++i) {
            Frame();
            SDL_Delay(10);
        }
        got.clear();
        return app->pumpsSkipped() > before;
    };
    auto has = [&](Uint32 type, int windowEvent = -1) {
        for (const SDL_Event& e : got) {
            if (e.type == type && (windowEvent < 0 || e.window.event == windowEvent)) return true;
        }
        return false;
    };

    struct Case {
        const char* name;
        XEvent event;
        long mask;
        Uint32 type;
        int windowEvent;
    };
    XEvent exposed{};
    exposed.type = Expose;
    exposed.xexpose.width = 160;
    exposed.xexpose.height = 120;
    const Case cases[] = {
        {"mouse motion", other.Pointer(MotionNotify, 30, 40), PointerMotionMask, SDL_MOUSEMOTION, -1},
        {"mouse down", other.Pointer(ButtonPress, 30, 40), ButtonPressMask, SDL_MOUSEBUTTONDOWN, -1},
        {"mouse up", other.Pointer(ButtonRelease, 30, 40), ButtonReleaseMask, SDL_MOUSEBUTTONUP, -1},
        {"key down", other.Key(KeyPress, XK_a), KeyPressMask, SDL_KEYDOWN, -1},
        {"key up", other.Key(KeyRelease, XK_a), KeyReleaseMask, SDL_KEYUP, -1},
        {"exposed", exposed, ExposureMask, SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(settle()) << "SDL's pump ran on every idle frame";
        if (c.windowEvent == SDL_WINDOWEVENT_EXPOSED) {
            // What the window shows is lost (drawn over here); nothing in the game changed, so only the exposure
            // can bring the picture back.
            GC gc = XCreateGC(other.display(), window, 0, nullptr);
            XSetForeground(other.display(), gc, 0xFF00FF);
            XFillRectangle(other.display(), window, gc, 0, 0, 160, 120);
            XFreeGC(other.display(), gc);
            XSync(other.display(), False);
            ASSERT_EQ(CountNot(reader.Read(window, 0, 0, 160, 120), 0xFF00FF), 0);
        }
        other.Send(c.event, c.mask);
        Frame();
        EXPECT_TRUE(has(c.type, c.windowEvent)) << got.size() << " events on the frame after";
        if (c.windowEvent == SDL_WINDOWEVENT_EXPOSED) {
            EXPECT_EQ(CountNot(reader.Read(window, 0, 0, 160, 120), 0x0000FF), 0);
        }
    }

    // The desktop resizes the window: the size reaches the game on the next frame.
    ASSERT_TRUE(settle());
    XResizeWindow(other.display(), window, 200, 150);
    XSync(other.display(), False);
    Frame();
    EXPECT_TRUE(has(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED));

    // The window's close button: the game quits on the next frame.
    ASSERT_TRUE(settle());
    XEvent close{};
    close.type = ClientMessage;
    close.xclient.message_type = XInternAtom(other.display(), "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(other.display(), "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    other.Send(close, NoEventMask);
    Frame();
    EXPECT_TRUE(has(SDL_QUIT));
    EXPECT_TRUE(app->quitRequested());
}

// A quit asked by a signal comes through SDL's pump, which still runs on a short period while nothing else comes.
TEST_F(OwnX11Present, SignalQuitArrivesWhileIdleFramesSkipThePump) {
    ASSERT_TRUE(app->ownPresent()) << app->presentReason();
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    if (now.sa_handler == SIG_DFL) GTEST_SKIP() << "SDL has no handler for SIGTERM here";
    ASSERT_TRUE(MappingHandedOver());
    raise(SIGTERM);
    for (int i = 0; i < 200 && !app->quitRequested(); ++i) {
        Frame();
        SDL_Delay(10);
    }
    EXPECT_TRUE(app->quitRequested());
}

#else

TEST(OwnX11Present, NeedsX11Headers) { GTEST_SKIP() << "built without the X11 headers: the X11 present path is not tested"; }

#endif

}  // namespace

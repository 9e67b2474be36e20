#include "engine/app/X11Events.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"

#if defined(PLINKORY_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define PLINKORY_X11_EVENTS 1
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace engine {

#if defined(PLINKORY_X11_EVENTS)

struct X11Events::Impl {
    Display* display = nullptr;

    // Events for SDL now queued. The present asks the server for no notes, so whatever is queued is news.
    int Queued() {
        // Xlib reads until the socket is empty; once a frame is the least that still finds a click.
        return XEventsQueued(display, QueuedAfterReading);
    }

    // Takes events of `type` off the head of the queue; what is left. Reads nothing: the queue is not empty.
    int DropAtHead(int type) {
        XEvent event;
        while (XEventsQueued(display, QueuedAlready) > 0) {
            XPeekEvent(display, &event);
            if (event.type != type) break;
            XNextEvent(display, &event);
        }
        return XEventsQueued(display, QueuedAlready);
    }
};

std::unique_ptr<X11Events> X11Events::Create(SDL_Window* window, std::string& why) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (window == nullptr || driver == nullptr || std::strcmp(driver, "x11") != 0) {
        why = std::string("the video driver is ") + (driver != nullptr ? driver : "none") + ", not x11";
        return nullptr;
    }
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (SDL_GetWindowWMInfo(window, &wm) != SDL_TRUE || wm.subsystem != SDL_SYSWM_X11 ||
        wm.info.x11.display == nullptr) {
        why = std::string("no X11 window (") + SDL_GetError() + ")";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->display = wm.info.x11.display;
    why = "X11 connection " + std::to_string(ConnectionNumber(impl->display));
    return std::unique_ptr<X11Events>(new X11Events(std::move(impl)));
}

bool X11Events::PumpDue(uint64_t nowMs) {
    int queued = impl_->Queued();
    if (queued > 0 && ignoredType_ != 0) queued = impl_->DropAtHead(ignoredType_);
    const bool traffic = queued > 0;
    if (traffic) lastTrafficMs_ = nowMs;
    const bool due = traffic || !pumpedOnce_ || nowMs - lastTrafficMs_ < kAfterTrafficMs ||
                     nowMs - lastPumpMs_ >= kPumpPeriodMs;
    if (!due) {
        ++skipped_;
        return false;
    }
    pumpedOnce_ = true;
    lastPumpMs_ = nowMs;
    ++pumps_;
    return true;
}

#else  // no X11 in this build

struct X11Events::Impl {};

std::unique_ptr<X11Events> X11Events::Create(SDL_Window*, std::string& why) {
    why = "this build has no X11 support";
    return nullptr;
}

bool X11Events::PumpDue(uint64_t) {
    ++pumps_;
    return true;
}

#endif

X11Events::X11Events(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

X11Events::~X11Events() {
    if (pumps_ + skipped_ > 0) {
        Log::Debug("Events: SDL's pump ran on " + std::to_string(pumps_) + " frames, skipped on " +
                   std::to_string(skipped_));
    }
}

}  // namespace engine

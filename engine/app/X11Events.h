#pragma once
// engine::X11Events: decides, once a frame, whether SDL's event pump has anything to do on an X11 desktop.
// SDL's pump reads the connection until it is empty, and every empty check is a read of the socket; on an idle
// frame it finds nothing. Here the connection is read once (the same read that would find a click or a key), and
// SDL's pump runs only when something came, for a while after anything came (SDL holds
// focus changes back a moment before it reports them), and on a short period for what SDL does on its own clock
// (a quit asked by a signal, the screen saver, input methods).
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class X11Events {
public:
    /// While nothing comes from the server, SDL's pump still runs this often. What it finds then is only what
    /// SDL keeps on its own clock (a quit asked by a signal, the 30-second screen saver reset): a second's wait is
    /// no wait to anyone, and each pump reads the empty connection twice more.
    static constexpr uint64_t kPumpPeriodMs = 1000;
    /// After anything came from the server, SDL's pump runs every frame for this long.
    static constexpr uint64_t kAfterTrafficMs = 500;

    /// The gate for `window`'s connection; null (with the reason) when the window is not on an X11 display.
    static std::unique_ptr<X11Events> Create(SDL_Window* window, std::string& why);
    ~X11Events();
    X11Events(const X11Events&) = delete;
    X11Events& operator=(const X11Events&) = delete;

    /// Reads what the server sent (without waiting) and says whether SDL's pump must run now, `nowMs` being
    /// SDL's tick count. A true answer counts as a pump.
    bool PumpDue(uint64_t nowMs);

    /// Events of `type` at the head of the queue are taken out unseen and are no news (the present's notes).
    void IgnoreEventType(int type) { ignoredType_ = type; }

    /// Frames that ran SDL's pump and frames that did not (tests, the log at exit).
    long long pumps() const { return pumps_; }
    long long skipped() const { return skipped_; }

private:
    struct Impl;
    explicit X11Events(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    bool pumpedOnce_ = false;
    uint64_t lastPumpMs_ = 0;
    uint64_t lastTrafficMs_ = 0;
    int ignoredType_ = 0;
    long long pumps_ = 0;
    long long skipped_ = 0;
};

}  // namespace engine

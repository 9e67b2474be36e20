#pragma once
// The services whose answers wait for the game's next Poll (ads, store, game service, social, share dialogs) say
// here when they queue one. A poller whose service has nothing queued (PollIdle) need not come by every frame: it
// sleeps, and is woken by this, so a queued answer still reaches the game at the very next Poll. Main thread only.
#include <deque>
#include <functional>
#include <utility>

namespace platform {

class PollWork {
public:
    /// `wake` runs whenever a service queues an answer; answers an id for RemoveWaker.
    static int AddWaker(std::function<void()> wake);
    /// Unknown ids are ignored.
    static void RemoveWaker(int id);
    /// A service queued something for its next Poll.
    static void Note();
};

/// Holds a waker for as long as its owner lives.
class PollWaker {
public:
    explicit PollWaker(std::function<void()> wake) : id_(PollWork::AddWaker(std::move(wake))) {}
    ~PollWaker() { PollWork::RemoveWaker(id_); }
    PollWaker(const PollWaker&) = delete;
    PollWaker& operator=(const PollWaker&) = delete;

private:
    int id_;
};

/// The answers a service delivers at its next Poll; queuing one wakes the pollers.
class DueQueue : public std::deque<std::function<void()>> {
public:
    void push_back(std::function<void()> answer) {
        std::deque<std::function<void()>>::push_back(std::move(answer));
        PollWork::Note();
    }
};

}  // namespace platform

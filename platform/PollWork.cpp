#include "platform/PollWork.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

struct Waker {
    int id;
    std::function<void()> wake;
};

// Never freed: pollers that are torn down after the statics still take their wakers off.
std::vector<Waker>& Wakers() {
    static auto* wakers = new std::vector<Waker>();
    return *wakers;
}

int nextId = 1;

}  // namespace

int PollWork::AddWaker(std::function<void()> wake) {
    const int id = nextId++;
    if (wake) Wakers().push_back(Waker{id, std::move(wake)});
    return id;
}

void PollWork::RemoveWaker(int id) {
    std::erase_if(Wakers(), [id](const Waker& w) { return w.id == id; });
}

void PollWork::Note() {
    // By index: a wake may not add or remove wakers, but the list must not be walked by iterator if it did.
    auto& wakers = Wakers();
    for (size_t i = 0; i < wakers.size(); ++i) wakers[i].wake();
}

}  // namespace platform

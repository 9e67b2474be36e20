#pragma once
// The back-key stack: handlers push themselves when they become active and take themselves off when they become
// inactive; once per frame the back key goes to the top handler alone. After every delivery (and after this
// component is enabled, and when the app goes to the background and returns) the key is blocked for 0.6 s of real
// time, so one press never closes several layers and a held key repeats only every 0.6 s.
//
// A handler that is a scene component and is destroyed without taking itself off is skipped and dropped.
//
// While the key is up the stack has nothing to deliver: it sleeps, and the key going down wakes it for that
// frame's Update.
#include <vector>

#include "ZorvLib/Core/IEscape.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/OwnerKey.h"

namespace Zorv {

class ZorvEscape : public ZorvSingleton<ZorvEscape> {
public:
    /// Initial room of the stack; it grows without limit.
    static constexpr int DEFAULT_CAPACITY = 10;
    /// Length of every block, seconds of real time.
    static constexpr float minEscapeGap = 0.6f;
    /// A disable lasts at most this long, seconds of scaled game time.
    static constexpr float MAX_DISABLE_TIME = 10.0f;

    /// Deliveries happen only while true.
    bool IsEnabled = true;

    ZorvEscape();

    /// Pushes `obj` on top; a handler added twice stands twice.
    void Add(IEscape* obj);
    /// Removes the first occurrence of `obj` counted from the bottom; nothing when absent.
    void Remove(IEscape* obj);
    /// Stops deliveries until Enable, which runs by itself after MAX_DISABLE_TIME of scaled time (and so waits
    /// while the time scale is 0).
    void Disable();
    /// Cancels every pending automatic Enable, enables deliveries and blocks for 0.6 s.
    void Enable();
    /// Blocks for 0.6 s.
    void RegisterEscape();
    /// True when the back key is held in this frame and the real-time clock is strictly past the block; it then
    /// blocks for 0.6 s from now.
    bool IsEscape();

    /// Real time (seconds since start) before which nothing is delivered.
    float blockTillTime() const { return blockTillTime_; }
    /// Live handlers on the stack (a dead one stays on it until the next delivery drops it, but is not counted).
    int Count() const;
    /// The top live handler, or null.
    IEscape* Top() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Entry {
        IEscape* handler;
        engine::OwnerKey life;
    };

    void Block();
    void DropDeadHandlers();

    std::vector<Entry> escapeList_;
    std::vector<int> pendingEnables_;
    float blockTillTime_ = 0.0f;
    bool listensToBackKey_ = false;
};

}  // namespace Zorv

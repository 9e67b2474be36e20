#pragma once
// Relays the operating system's low-memory notice to the main thread through the dispatcher. There it stamps the
// device time, asks for loaded assets that nothing references to be released and raises the low-memory event.
// IsLowMemory(seconds) tells whether a notice came within the last seconds. Notices before the trigger exists are
// not seen: the launch creates it, on the main thread, together with the dispatcher.
#include <functional>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/OwnerKey.h"

class ZorvLowMemoryTrigger : public Zorv::ZorvSingleton<ZorvLowMemoryTrigger> {
public:
    /// Device UTC time of the latest handled notice; the earliest date until the first one.
    Zorv::DateTime timeLowMemory;

    ZorvLowMemoryTrigger() = default;

    /// Adds (or replaces) the handler of `owner` for the low-memory event. Any thread.
    static void AddOnLowMemoryEvent(engine::OwnerKey owner, std::function<void()> handler);
    /// Removes the handler of `owner`. Any thread.
    static void RemoveOnLowMemoryEvent(const engine::OwnerKey& owner);
    /// Handlers that would run now.
    static int OnLowMemoryEventCount();

    /// Replaces what releases unreferenced assets (tests); empty: the engine's own release of the pictures,
    /// label textures and sound clips nothing holds, which is what the game uses.
    static void SetReleaseUnusedAssets(std::function<void()> release);

    /// The notice handler: only posts OnLowMemory to the dispatcher.
    void OnLowMemoryCallback();
    /// Runs on the main thread from the dispatcher: stamp, release, event.
    void OnLowMemory();
    /// A notice came more than 0 and less than `seconds` seconds ago (both strict).
    bool IsLowMemory(float seconds) const;
    /// Seconds from the latest notice to now (negative when the device clock was set back before it).
    double GetGapSeconds() const;
    /// The device clock's UTC time.
    static Zorv::DateTime GetNowTime();

    void Init() override;

protected:
    void OnDestroy() override;

private:
    int hookId_ = 0;
};

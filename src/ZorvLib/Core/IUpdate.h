#pragma once
// What ZorvUpdateManager calls on a registrant whose period has passed.
namespace Zorv {

class IUpdate {
public:
    virtual ~IUpdate() = default;

    /// The throttled tick.
    virtual void ZorvUpdate() = 0;

protected:
    friend class ZorvUpdateManager;

    /// The manager's entry point; the tick itself unless a registrant adds a test in front (ZorvUpdater skips
    /// objects that are inactive in the hierarchy).
    virtual void ZorvUpdateEntry() { ZorvUpdate(); }
};

}  // namespace Zorv

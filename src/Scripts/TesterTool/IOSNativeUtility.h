#pragma once
// Facts the iOS build reads from its native side. Here nothing sets them.
class IOSNativeUtility {
public:
    IOSNativeUtility() = delete;

    /// Whether the build runs as a TestFlight beta; false unless something sets it.
    static bool IsRunningTestFlightBeta() { return isRunningTestFlightBeta; }
    static void SetIsRunningTestFlightBeta(bool value) { isRunningTestFlightBeta = value; }

private:
    static inline bool isRunningTestFlightBeta = false;
};

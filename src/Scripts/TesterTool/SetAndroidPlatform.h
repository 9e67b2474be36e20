#pragma once
// Called after the library settings change a platform flag; the Android and Amazon builds have nothing to redo at
// run time, so it does nothing.
class SetAndroidPlatform {
public:
    SetAndroidPlatform() = delete;

    static void SetFromDravik() {}
};

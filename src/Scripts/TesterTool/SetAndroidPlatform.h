#pragma once
// The store flavour of the build's library settings, as the build tools check it. Called after the library
// settings change a platform flag; the Android and Amazon builds have nothing to redo at run time, so the
// package, icon and backend checks do nothing.
class SetAndroidPlatform {
public:
    SetAndroidPlatform() = delete;

    /// Logs the flavour ("--- Google ---", "--- Amazon ---" or "--- Amazon  Underground ---"), then
    /// "---Validated ---".
    static void Validate();
    static void CheckPackage(bool isUnderGround) { (void)isUnderGround; }
    static void CheckAndroidIcon(bool underground) { (void)underground; }
    static void SetFromDravik() {}
};

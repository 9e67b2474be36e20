#pragma once
// Least form of the system status-bar hook until the screen-shape helpers are built; on this platform there is no
// status bar to drive, so Initialize only brings the manager into being.
#include "ZorvLib/Core/ZorvSingleton.h"

class StatusBarManager : public Zorv::ZorvSingleton<StatusBarManager> {
public:
    StatusBarManager() = default;

    void Init() override;
    /// Runs the resume hook, which has nothing to refresh.
    void Initialize() { RefreshPause(); }
};

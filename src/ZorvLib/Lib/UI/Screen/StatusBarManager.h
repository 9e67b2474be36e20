#pragma once
// The system status-bar hook of the launch. The game keeps the bar's default look; on this platform there is no
// status bar, so showing, styling and animating it change nothing.
#include "ZorvLib/Core/ZorvSingleton.h"

class StatusBarManager : public Zorv::ZorvSingleton<StatusBarManager> {
public:
    /// The bar's text colour against the game's picture.
    enum class Style { Default = 0, LightContent = 1, DarkContent = 2 };
    /// How the bar comes and goes.
    enum class Anim { None = 0, Fade = 1, Slide = 2 };

    StatusBarManager() = default;

    /// Runs the resume hook, which has nothing to refresh here.
    void Initialize() { RefreshPause(); }
    void Show(bool /*isShow*/) {}
    void BarStyle(Style /*style*/) {}
    void BarAnim(Anim /*anim*/) {}

    void RefreshPause() override { ZorvSingleton::RefreshPause(); }
};

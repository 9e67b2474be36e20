#pragma once
// A slide-in menu of extra buttons: hidden from the start, shown with its panel tween and hidden again at the end of
// its close tween.
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "engine/core/Ref.h"

class MenuButtonsUI : public Zorv::ZorvSingletonSafe<MenuButtonsUI> {
public:
    engine::Ref<TweenMe> menu;

    /// Plays the panel's show tween unless it is already up.
    void Show();
    /// Plays the close tween, then Hide.
    void Close();
    /// Deactivates the panel at once.
    void Hide();

protected:
    void Awake() override;
};

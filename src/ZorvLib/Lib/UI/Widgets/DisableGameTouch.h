#pragma once
// While its object is active the running level ignores aiming and shooting touches; disabled, it gives them back.
#include <functional>

#include "engine/core/Component.h"

class DisableGameTouch : public engine::Component {
public:
    /// GameplayController.IsGameTouchActive = value; set by the level while it is in the game.
    static inline std::function<void(bool)> setGameTouchActive;

protected:
    void Update() override {
        if (setGameTouchActive) setGameTouchActive(false);
    }
    void OnDisable() override {
        if (setGameTouchActive) setGameTouchActive(true);
    }
};

#pragma once
// Runs the scene's actions each time its object is enabled, in order (empty ones are skipped).
#include <functional>
#include <vector>

#include "engine/core/Component.h"

class CallSceneActions : public engine::Component {
public:
    std::vector<std::function<void()>> eventList;

protected:
    void OnEnable() override {
        for (const auto& action : eventList) {
            if (action) action();
        }
    }
};

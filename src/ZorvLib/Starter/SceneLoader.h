#pragma once
// Loads the home scene on its first frame, filling a progress image while the load runs when the scene gave it one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Steps.h"

class SceneLoader : public engine::Component {
public:
    /// The scene it loads: the home scene.
    static constexpr int LEVEL_INDEX = 3;

    /// Sets the fill amount (0 to 1) of the progress image; empty when there is none.
    std::function<void(float fill)> progressImg;

protected:
    void Start() override;

private:
    engine::Steps Load();
};

#pragma once
// The resolution readout: every frame the screen's size in pixels, "WxH", on the label of the same object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class ResolutionDisplay : public engine::Component {
public:
    engine::Ref<engine::Text> uitext;

    /// "1080x1920" for a screen 1080 pixels wide and 1920 high.
    static std::string Format(int width, int height);

protected:
    void OnEnable() override;
    void Update() override;
};

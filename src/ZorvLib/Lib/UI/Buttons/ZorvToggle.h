#pragma once
// The on/off control over an engine toggle: shows the `on` or `off` sprite on `valueImage`, or, without an image,
// switches `onObj` and `offObj`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Zorv {

class ZorvToggle : public engine::Component {
public:
    engine::SpritePtr on;
    engine::SpritePtr off;
    engine::Ref<engine::Image> valueImage;
    engine::Ref<engine::GameObject> onObj;
    engine::Ref<engine::GameObject> offObj;
    engine::Ref<engine::Toggle> myToggle;

    /// Sets the engine toggle to `value` and shows the matching look.
    virtual void SetToggle(bool value);
    /// SetToggle with the opposite of the engine toggle's state.
    void Toggle();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Zorv

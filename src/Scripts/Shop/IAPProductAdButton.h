#pragma once
// The map's product button: advertises one recommended product (chosen once for the button's life) with its icon
// and a tag, plays its effect when the product differs from the one it showed last in this run, and opens the
// product's offer on a tap. Hidden below level 8 outside test mode.
#include <string>

#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/core/Ref.h"

class TemplateSpawner;
class UnicodeManualText;
namespace engine {
class Image;
}

class IAPProductAdButton : public CancelAutoPlayButton {
public:
    static constexpr float TAP_GUARD_SECONDS = 3.0f;
    static constexpr int SHOWN_ABOVE_LEVEL = 7;

    std::string productToShow;
    engine::Ref<engine::Image> img;
    engine::Ref<TemplateSpawner> spawner;
    engine::Ref<UnicodeManualText> remainingTime;

    void Set();
    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

#pragma once
// The map's sale button: "Sale", and from level 5 on the running in-app sale's percentage; a tap opens the gem shop.
#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/core/Ref.h"

class ZorvText;

class SaleAdButton : public CancelAutoPlayButton {
public:
    static constexpr int SHOWS_PERCENT_ABOVE_LEVEL = 4;
    static constexpr float PERCENT_DELAY = 1.0f;

    engine::Ref<ZorvText> label;

    void OnClick() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

#pragma once
// The share button that would share a gameplay recording. No recording exists in this build, so it wears the
// screenshot button's look and shares exactly as the screenshot button does; its gift badge stays hidden.
#include "ZorvSocial/UIHelper/ShareScreenshotButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Image.h"

class IosRecorderShareButton : public ShareScreenshotButton {
public:
    // Scene settings.
    /// The look of a recording share, never shown here.
    engine::SpritePtr videoShareSprite;
    engine::Ref<engine::Image> giftIcon;

    /// The screenshot share.
    void OnClick() override;
    /// Back to the screenshot button's look: no override sprite, the platform glyph, the gift badge hidden.
    void Check();

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

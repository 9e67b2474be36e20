#pragma once
// The share button: asks the share panel to share the game, with the photo when this button allows it, and wears
// the platform's own share glyph where one is set.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Image.h"

class ShareScreenshotButton : public Zorv::ZorvButtonInteractable {
public:
    // Scene settings.
    engine::Ref<engine::Image> imgToChange;
    engine::SpritePtr ios;
    engine::SpritePtr android;
    bool sharePhotoOnlyIfPermission = false;
    /// Not used: every share carries the game's general text.
    bool shareLevelSpecificText = false;
    bool shareTextOnly = false;
    bool fbShare = false;
    engine::Vec2 positioniOS;
    engine::Vec2 positionAndroid;

    /// The platform's glyph at its position; the laid-out look elsewhere.
    void SetImage();
    /// The photo rule: never with shareTextOnly; with sharePhotoOnlyIfPermission only while it is granted.
    bool CanSharePhoto() const;
    void OnClick() override;

protected:
    void Awake() override;
};

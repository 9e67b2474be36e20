#pragma once
// The player's own photo on a button, with the highest level on it; a tap asks for the next missing login step:
// the social network's login while no login is valid, then its friends permission. The game service is never
// asked for while the social network is logged in: the sign-in panel would log the social network out again.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MyPhotoButton : public Zorv::ZorvButtonInteractable {
public:
    /// Its own image when not set.
    engine::Ref<engine::Image> img;
    /// A text among its children when not set.
    engine::Ref<engine::Text> maxLevelText;

    void RefreshPhoto();
    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

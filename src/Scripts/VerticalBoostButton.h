#pragma once
// The toggle of the game scene's booster drawer: it grows the drawer open or shrinks it shut, swaps its icon
// between open and close, and keeps the level from taking aim while the drawer stands open.
#include <string>

#include "ZorvLib/Lib/Tween/TweenSize.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class VerticalBoostButton : public Zorv::ZorvButtonInteractable {
public:
    engine::Ref<TweenSize> myTweener;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::Image> icon;
    std::string open;
    std::string close;

    /// The drawer is set and stands open in the scene.
    bool IsVisible() const;
    /// Aim, close button and icon follow the drawer.
    void Check();
    void OnClick() override;
    /// Shuts the drawer when it stands open.
    void Close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HoldAim(bool hold);
    bool holdsAim_ = false;
};

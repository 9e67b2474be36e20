#pragma once
// The map's what's-next button: the icon of the next thing a coming level brings (a character, a baby bird, a
// dragon, an animal, a booster, or a dragon boss level), whose announcement it opens when tapped; when nothing
// more comes it opens the all-levels-completed dialog. Prepared each time it is enabled.
#include <functional>

#include "ZorvLib/Lib/UI/Widgets/CancelAutoPlayButton.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class WhatsNextButton : public CancelAutoPlayButton {
public:
    /// The button whose tap shows the all-levels-completed dialog.
    engine::Ref<Zorv::ZorvButtonInteractable> comingSoon;
    engine::Ref<engine::Image> icon;
    /// The action prepared when the button was enabled; none before.
    std::function<void()> onClickEvent;
    /// The level the prepared action is about (0: nothing more comes).
    int nextLevel = 0;

    void OnClick() override;
    /// Prepares the icon and the action for the saved progress (OnEnable does it).
    void Prepare();

protected:
    void OnEnable() override;
};

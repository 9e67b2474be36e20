#pragma once
// The message panel of ZorvDialog: title, text, optional icon, a row of text buttons and an optional close button.
// It ends when a button reports its text (ButtonClicked, which raises Closed) or when it is closed without a
// report (Close); either way it plays its close animation and destroys itself, and a canvas group that the opener
// made non-interactable becomes usable again. A panel ends once: later button presses are ignored.
#include <functional>
#include <string>
#include <vector>

#include "ZorvLib/Lib/Helper/StopTime.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/IZorvDialog.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zorv {
class ZorvDialogButton;
}

class ZorvDialogUI : public engine::Component, public IZorvDialog {
public:
    /// Gap between text buttons, canvas units.
    static constexpr float BUTTON_SPACING = 40.0f;

    /// The prefab each text button is made from.
    std::string buttonTemplate = "ZorvDialogButton";
    /// Pictures given to the text buttons in order (empty: the template's own), so that neighbours differ.
    std::vector<std::string> buttonBackgrounds = {"", "UI/Buttons/Orange", "UI/Buttons/Blue"};
    /// Where the buttons are placed, side by side in order.
    engine::Ref<engine::RectTransform> buttonParent;
    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> panel;
    /// Raised with the text of the button that ended the dialog.
    engine::Event<const std::string&> Closed;
    engine::Ref<StopTime> stopTime;
    engine::Ref<PlaneTweener> tweener;
    /// The opener's group that stays non-interactable while the dialog stands.
    engine::Ref<engine::CanvasGroup> parentGroup;

    /// Fills the panel and plays its show animation.
    void Initialize(const std::string& title, const std::string& text, bool showCloseButton,
                    const std::vector<std::string>& buttonsText, const engine::SpritePtr& iconSprite);
    /// Ends the dialog reporting `text`.
    void ButtonClicked(const std::string& text);
    /// Ends the dialog without a report.
    void Close();
    /// Replaces the main text while shown.
    void UpdateText(const std::string& newText);
    void SubscribeClosed(engine::OwnerKey owner, std::function<void(const std::string&)> subscriber) override;
    /// Lets game time run on under the dialog (once; nothing without a time-stop component).
    void ResumeTime();

    /// The text buttons made by Initialize, in order.
    std::vector<Zorv::ZorvDialogButton*> Buttons() const;
    /// True once a button or Close has ended the dialog.
    bool isClosing() const { return closing_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LayoutButtons();
    void ReleaseParent();
    void CloseAndDestroy();

    std::vector<engine::Ref<Zorv::ZorvDialogButton>> buttons_;
    bool closing_ = false;
};

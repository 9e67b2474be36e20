#pragma once
// A text button of a dialog: reports its label's text to its action when tapped (after the tap guard).
#include <functional>
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/Text.h"

namespace Zorv {

class ZorvDialogButton : public ZorvButtonInteractable {
public:
    engine::Ref<engine::Text> myText;
    std::function<void(const std::string&)> onClick;

    void OnClick() override;
    /// Shows `text` and keeps `action`.
    void Set(const std::string& text, std::function<void(const std::string&)> action);
    /// Gives the first image of the button (or of its children) `bg` as override sprite; nothing without `bg`.
    void SetBg(const engine::SpritePtr& bg);
};

}  // namespace Zorv

#pragma once
// One language of the language popup: shows the language's own name and, when tapped, switches the game to it
// and runs its completion (the popup closes itself through it). The popup makes its buttons as copies of a template
// button, so this component knows how to copy itself with its label.
#include <functional>
#include <string>

#include "ZorvLib/Lib/Helper/IUiCloneable.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

class LanguageButton : public Zorv::ZorvButtonInteractable, public IUiCloneable {
public:
    engine::Ref<ZorvText> displayText;
    /// The language code ("DE").
    std::string value;
    std::function<void()> onClose;

    /// Fills the button: the name shown, the code it switches to, what runs after the switch.
    void Set(const std::string& displayText, const std::string& value, std::function<void()> onClose);
    /// The base click with its tap guard, the switch, then the completion.
    void OnClick() override;

    void CloneOnto(engine::GameObject* copy, const CopyOf& map) const override;
};

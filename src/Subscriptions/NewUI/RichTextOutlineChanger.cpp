/*
 * Sets the label's outline width from the current language code and passes its colour through
 * unchanged.
 */
#include "Subscriptions/NewUI/RichTextOutlineChanger.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Subscriptions {

void RichTextOutlineChanger::Apply() {
    auto* text = GetComponent<engine::Text>();
    if (text == nullptr) return;
    const bool english = TextStrings::HasInstance() && TextStrings::Instance()->LanguageCode == "EN";
    // English gives 0.5 * 10 = 5 units; otherwise, or without a TextStrings instance, the default
    // is 0.15 * 10 = 1.5.
    text->SetOutline((english ? ENGLISH_WIDTH : maxBorderRadius) * OUTLINE_UNIT, text->outlineColor());
}

}  // namespace Subscriptions

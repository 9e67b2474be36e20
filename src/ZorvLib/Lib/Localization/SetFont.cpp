/*
 * Dresses a label according to its font class. Start calls ApplyClass, which looks up the font
 * name with FontOf, stores it as the label's own font, sets the alignment and colour the class
 * asks for, and finally lets the inherited language handling choose the font to show.
 */
#include "ZorvLib/Lib/Localization/SetFont.h"

namespace {

constexpr engine::Color BILLING_COLOR{10.0f / 255.0f, 14.0f / 255.0f, 104.0f / 255.0f, 1.0f};
constexpr engine::Color THEME_DARK{20.0f / 255.0f, 20.0f / 255.0f, 20.0f / 255.0f, 1.0f};
constexpr engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

const std::string& SetFont::FontOf(FontClass cls) const {
    switch (cls) {
        case FontClass::Billing:
        case FontClass::NormalText:
        case FontClass::ButtonText: return handlee;
        case FontClass::PageTitle:
        case FontClass::NormalStylishText: return courgette;
        case FontClass::PopupCurvedTitle: return comfortaBold;
        case FontClass::HighlightedText: return indieflower;
        case FontClass::NumberText: return arial;
    }
    // Reached only by a value outside the enum, such as a bad number cast to FontClass.
    return handlee;
}

void SetFont::Start() { ApplyClass(); }

void SetFont::ApplyClass() {
    if (!EnsureText()) return;
    engine::Text* label = text.get();
    // The class font becomes the label's own font, so that leaving a unicode language comes back to it rather
    // than to whatever font the label was built with.
    const std::string& font = FontOf(fontClass);
    // An empty font field leaves both the label's current font and `origFont` as they are; colour,
    // alignment and sizing are still applied.
    if (!font.empty()) {
        label->SetFont(font);
        origFont = font;
    }
    switch (fontClass) {
        case FontClass::Billing:
            label->SetAlignment(engine::TextAnchor::MiddleCenter);
            label->SetColor(BILLING_COLOR);
            break;
        case FontClass::HighlightedText:
            if (SetThemeColor) label->SetColor(BLACK);
            break;
        case FontClass::NormalText:
        case FontClass::NormalStylishText:
            if (SetThemeColor) label->SetColor(THEME_DARK);
            break;
        case FontClass::ButtonText:
            label->SetAlignment(engine::TextAnchor::MiddleCenter);
            if (SetThemeColor) label->SetColor(THEME_DARK);
            break;
        case FontClass::PageTitle:
        case FontClass::PopupCurvedTitle:
        case FontClass::NumberText: break;
    }
    // Only the maximum is replaced; the label keeps its own minimum size.
    label->SetBestFit(true, label->bestFitMinSize(), BEST_FIT_MAX_SIZE);
    // Must come after `origFont` is set, because the class font set above would otherwise stay on
    // the label even in a language that needs the unicode font.
    ApplyLanguageFont();
}

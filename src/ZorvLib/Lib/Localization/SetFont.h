#pragma once
// SetFont: gives a label one of the house font classes of the screens on its first frame (font, and for some
// classes alignment and colour), with best-fit sizing up to 100. Its font follows the language like any
// UnicodeText: the class font is the label's own font from then on, the unicode font replaces it in Chinese,
// Japanese, Korean and Russian.
//
// The six font fields name files of assets/Fonts (see its README for the families behind the house names); a
// scene may point them elsewhere.
#include <cstdint>
#include <string>

#include "ZorvLib/Lib/Localization/UnicodeText.h"
#include "engine/core/Math.h"

class SetFont : public UnicodeText {
public:
    enum class FontClass : int32_t {
        Billing = 0,
        PageTitle = 1,
        PopupCurvedTitle = 2,
        HighlightedText = 3,
        NormalText = 4,
        NormalStylishText = 5,
        ButtonText = 6,
        NumberText = 7,
    };

    static constexpr int MAX = 255;
    /// The best-fit maximum every class sets.
    static constexpr int BEST_FIT_MAX_SIZE = 100;

    SetFont() = default;
    explicit SetFont(FontClass fontClass, bool setThemeColor = false)
        : fontClass(fontClass), SetThemeColor(setThemeColor) {}

    FontClass fontClass = FontClass::NormalText;
    /// Whether the class also sets the text colour (Billing always does).
    bool SetThemeColor = false;

    std::string blackcherry = "CherryBomb-Regular";  // no class uses it
    std::string courgette = "Lobster-Regular";
    std::string handlee = "ComicNeue-Bold";
    std::string indieflower = "DancingScript-Bold";
    std::string comfortaBold = "Comfortaa-Bold";
    std::string arial = "LiberationSans-Regular";

    /// The font name of a class with the fields as they are now.
    const std::string& FontOf(FontClass cls) const;
    /// Applies the class now (Start does it on the first frame).
    void ApplyClass();

protected:
    void Start() override;
};

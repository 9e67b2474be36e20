#pragma once
// UnicodeManualText: a label whose owner decides per text which font it needs: a translated text goes in with
// SetUnicode (the unicode font when the language needs it), a number or a timer with SetPlain (the label's own
// font). It does not follow language changes: its owner sets the text again.
#include <string>

#include "ZorvLib/Lib/Localization/ZorvText.h"

class UnicodeManualText : public ZorvText {
public:
    UnicodeManualText() = default;

    /// Whether the label is on the unicode font now.
    bool isUnicode = false;
    /// The last text given to SetUnicode or SetPlain.
    std::string txt;

    /// A translated text: switches to the unicode font in a unicode language (never back in another one).
    void SetUnicode(const std::string& val);
    /// A text any font can show: back to the label's own font when it was on the unicode one.
    void SetPlain(const std::string& val);
    const std::string& GetText() const { return txt; }

protected:
    void Awake() override;
};

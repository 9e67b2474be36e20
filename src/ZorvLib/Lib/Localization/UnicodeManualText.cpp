/*
 * Keeps the label's font in step with the text: both setters change the font before writing, so
 * OnTextChanged handlers already see the new one, and `isUnicode` skips needless switches.
 */
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"

void UnicodeManualText::Awake() {
    ZorvText::Awake();
    isUnicode = false;
    if (TextStrings::HasInstance() && text) {
        const std::string& unicodeFont = TextStrings::Instance()->unicodeFont;
        isUnicode = !unicodeFont.empty() && text->font() == unicodeFont;
    }
}

void UnicodeManualText::SetUnicode(const std::string& val) {
    if (TextStrings::HasInstance()) {
        TextStrings* strings = TextStrings::Instance();
        // Only the first SetUnicode after a plain text has to change the font.
        if (strings->IsUnicode && !isUnicode) {
            SetFont(strings->unicodeFont);
            isUnicode = true;
        }
    }
    Set(val);
    txt = val;
}

void UnicodeManualText::SetPlain(const std::string& val) {
    if (isUnicode) {
        SetFont(origFont);
        isUnicode = false;
    }
    Set(val);
    txt = val;
}

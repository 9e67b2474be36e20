#pragma once
// UnicodeText: a label whose text comes from elsewhere but whose font follows the language: the unicode font in
// Chinese, Japanese, Korean and Russian, the label's own font otherwise. Follows every language change until
// destroyed.
#include "ZorvLib/Lib/Localization/ZorvText.h"

class UnicodeText : public ZorvText {
public:
    UnicodeText() = default;

    /// Applies the font for the current language.
    void Refresh() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

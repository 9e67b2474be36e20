/*
 * Listens for language changes from Start until OnDestroy, and refreshes once itself because the
 * event only reports later changes. Without TextStrings the label keeps its text.
 */
#include "Scripts/Language/CurrentLanguage.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"

void CurrentLanguage::Start() {
    TextStrings::LanguageChanged.Add(this, [this] { Refresh(); });
    Refresh();
}

void CurrentLanguage::OnDestroy() { TextStrings::LanguageChanged.Remove(this); }

void CurrentLanguage::Refresh() {
    if (!TextStrings::HasInstance()) return;
    Set(TextStrings::Instance()->LanguageValue);
}

/*
 * Awake fits the font once itself, since the event reports only later changes; OnDestroy removes
 * the handler by its owner.
 */
#include "ZorvLib/Lib/Localization/UnicodeText.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"

void UnicodeText::Awake() {
    ZorvText::Awake();
    TextStrings::LanguageChanged.Add(this, [this] { Refresh(); });
    Refresh();
}

void UnicodeText::OnDestroy() { TextStrings::LanguageChanged.Remove(this); }

void UnicodeText::Refresh() { ApplyLanguageFont(); }

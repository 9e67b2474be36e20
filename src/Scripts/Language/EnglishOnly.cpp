/*
 * Switches its own object on or off by language. The subscription runs from Awake to OnDestroy,
 * not from enable to disable, because Refresh deactivates the very object that must hear the next
 * change.
 */
#include "Scripts/Language/EnglishOnly.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"

void EnglishOnly::Awake() {
    TextStrings::LanguageChanged.Add(this, [this] { Refresh(); });
}

// Code that activates the object in another language is overruled here at once.
void EnglishOnly::OnEnable() { Refresh(); }

void EnglishOnly::OnDestroy() { TextStrings::LanguageChanged.Remove(this); }

void EnglishOnly::Refresh() {
    if (IsDestroyRequested() || !TextStrings::HasInstance()) return;
    const bool english = TextStrings::Instance()->IsEnglish();
    gameObject()->SetActive(english);
}

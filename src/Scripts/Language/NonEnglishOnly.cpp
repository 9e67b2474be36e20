/*
 * Shows its object in every language but English, the mirror image of EnglishOnly. It stays
 * subscribed from Awake to OnDestroy, so an object it has hidden can still be shown again by a
 * later language change.
 */
#include "Scripts/Language/NonEnglishOnly.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"

void NonEnglishOnly::Awake() {
    TextStrings::LanguageChanged.Add(this, [this] { Refresh(); });
}

void NonEnglishOnly::OnEnable() { Refresh(); }

void NonEnglishOnly::OnDestroy() { TextStrings::LanguageChanged.Remove(this); }

void NonEnglishOnly::Refresh() {
    if (IsDestroyRequested() || !TextStrings::HasInstance()) return;
    const bool english = TextStrings::Instance()->IsEnglish();
    gameObject()->SetActive(!english);
}

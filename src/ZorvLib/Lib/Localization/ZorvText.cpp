/*
 * Passes each label call to the engine::Text on the same object, with EnsureText in front so that
 * a label added after Awake is still found. Acquire records `origFont` at the moment the label is
 * found, before SetFont can replace the font; ApplyLanguageFont relies on that to go back.
 */
#include "ZorvLib/Lib/Localization/ZorvText.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"

void ZorvText::Awake() { Acquire(); }

void ZorvText::Acquire() {
    text = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* label = text.get()) origFont = label->font();
}

bool ZorvText::EnsureText() {
    if (!text) Acquire();
    return static_cast<bool>(text);
}

void ZorvText::Set(std::string val) {
    if (EnsureText()) text->SetText(std::move(val));
    OnTextChanged.Invoke();
}

std::string ZorvText::Get() { return EnsureText() ? text->text() : std::string(); }

void ZorvText::SetFont(const std::string& font) {
    // EnsureText must run first: `font` may refer to origFont itself, which finding the label
    // fills just before the empty test.
    if (EnsureText() && !font.empty()) text->SetFont(font);
}

std::string ZorvText::GetFont() { return EnsureText() ? text->font() : std::string(); }

void ZorvText::SetColor(engine::Color val) {
    if (EnsureText()) text->SetColor(val);
}

void ZorvText::SetFontSize(int size) {
    if (EnsureText()) text->SetFontSize(size);
}

void ZorvText::SetBestFitForUIText(bool on) {
    if (EnsureText()) text->SetBestFit(on);
}

void ZorvText::SetBestFit(bool on) { SetBestFitForUIText(on); }

bool ZorvText::GetBestFit() { return EnsureText() && text->bestFit(); }

int ZorvText::GetBestFitFontSize() {
    if (!EnsureText()) return 0;
    engine::Text* label = text.get();
    const bool had = label->bestFit();
    // The size is read with best fit on, so the flag is raised for the reading and then put back.
    label->SetBestFit(true);
    const int size = label->fontSizeUsedForBestFit();
    label->SetBestFit(had);
    return size;
}

void ZorvText::ApplyLanguageFont() {
    if (!TextStrings::HasInstance()) return;
    TextStrings* strings = TextStrings::Instance();
    SetFont(strings->IsUnicode ? strings->unicodeFont : origFont);
}

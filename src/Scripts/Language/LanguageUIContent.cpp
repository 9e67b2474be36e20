/*
 * Clones the template button once per column of the text table, lays the copies out as a centred
 * grid and slides the panel in and out. Show and Close both go through Intiialize first, and a
 * tapped language button closes the panel through the callback it was given there.
 */
#include "Scripts/Language/LanguageUIContent.h"

#include "Localization/Localization.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Helper/UiClone.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void LanguageUIContent::Intiialize() {
    // The flag is set only at the very end, so a missing template or header row leaves it false
    // and the next Show or Close tries again.
    if (isInited) return;
    if (!tweener) tweener = GetComponent<PlaneTweener>();
    if (!buttonTemplate) {
        ZorvLog::Error(name() + " LanguageUIContent has no button template");
        return;
    }
    const Localization& table = Localization::Instance();
    const LocalizationRow* codes = table.GetRow(Localization::rowIds::HEADER_CODE);
    const LocalizationRow* names = table.GetRow(Localization::rowIds::HEADER_VALUE);
    if (codes == nullptr || names == nullptr) return;
    engine::Transform* into = parent ? parent.get() : buttonTemplate->transform()->parent();
    // The callbacks hold a Ref and test it, rather than a bare this, since a button could outlive
    // the content.
    engine::Ref<LanguageUIContent> self = this;
    for (int column = 0; column < codes->Length(); ++column) {
        engine::GameObject* copy = UiClone::Clone(buttonTemplate->gameObject(), into);
        if (copy == nullptr) continue;
        auto* button = copy->GetComponent<LanguageButton>();
        if (button == nullptr) continue;
        copy->SetName("Language-" + codes->GetStringDataByIndex(column));
        button->Set(names->GetStringDataByIndex(column), codes->GetStringDataByIndex(column), [self] {
            if (self) self->Close();
        });
        Place(copy, column);
        copy->SetActive(true);
        buttons_.emplace_back(button);
    }
    // The template is only a pattern and is hidden once the copies, activated one by one above,
    // are made.
    buttonTemplate->gameObject()->SetActive(false);
    isInited = true;
}

void LanguageUIContent::Place(engine::GameObject* button, int index) const {
    auto* rect = engine::RectTransform::Of(button);
    const auto* source = engine::RectTransform::Of(buttonTemplate.get());
    if (rect == nullptr || source == nullptr || columns <= 0) return;
    const engine::Vec2 size = source->sizeDelta();
    // Division rounded up, so a partly filled last row still counts: 5 buttons in 2 columns give
    // (5 + 1) / 2 = 3 rows.
    const int rowsCount = (LocalizationRow::COLUMN_COUNT + columns - 1) / columns;
    const int row = index / columns;
    const int col = index % columns;
    const float width = columns * size.x + (columns - 1) * spacing.x;
    const float height = rowsCount * size.y + (rowsCount - 1) * spacing.y;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Positions are button centres measured from the parent's centre, with row 0 at the top. For
    // buttons 380 wide and a gap of 30, width is 790, so column 0 sits at -395 + 190 = -205 and
    // column 1 at 205.
    rect->SetAnchoredPosition({-width / 2.0f + size.x / 2.0f + col * (size.x + spacing.x),
                               height / 2.0f - size.y / 2.0f - row * (size.y + spacing.y)});
}

void LanguageUIContent::MarkCurrent() {
    // Both pictures are needed; with either one empty the buttons keep the template's look.
    if (currentSprite.empty() || otherSprite.empty() || !TextStrings::HasInstance()) return;
    const std::string& code = TextStrings::Instance()->LanguageCode;
    for (const auto& button : buttons_) {
        if (!button) continue;
        if (auto* image = button->GetComponent<engine::Image>()) {
            image->SetSprite(button->value == code ? currentSprite : otherSprite);
        }
    }
}

void LanguageUIContent::Show() {
    Intiialize();
    // Repeated on each Show, because the language may have changed since the buttons were made.
    MarkCurrent();
    // The tweener sits on the panel and moves its window: the panel itself must be up first.
    gameObject()->SetActive(true);
    if (tweener) tweener->Show();
}

void LanguageUIContent::Close() {
    // Also looks up the tweener if Close comes before any Show.
    Intiialize();
    engine::Ref<engine::GameObject> panel = gameObject();
    if (!tweener) {
        panel->SetActive(false);
        return;
    }
    // Deactivation waits for the tweener's completion; done earlier, it would hide the panel
    // before the slide out is seen.
    tweener->Close([panel] {
        if (panel) panel->SetActive(false);
    });
}

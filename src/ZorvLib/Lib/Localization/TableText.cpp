#include "ZorvLib/Lib/Localization/TableText.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"

void TableText::Awake() {
    ZorvText::Awake();
    TextStrings::LanguageChanged.Add(this, [this] { Refresh(); });
    if (!hasSet) Refresh();
}

void TableText::OnDestroy() { TextStrings::LanguageChanged.Remove(this); }

void TableText::Set(std::string value) {
    hasSet = true;
    ZorvText::Set(std::move(value));
}

void TableText::Refresh() {
    ApplyLanguageFont();
    if (!autoSetText || RowId.empty()) return;
    if (!TextStrings::IsRowName(RowId)) {
        // The table logs the unknown name; a wrong row must not blank a label that showed something sensible.
        (void)Localization::Instance().GetRow(std::string_view(RowId));
        return;
    }
    Set(prepend + TextStrings::Get(std::string_view(RowId)) + append);
}

#pragma once
// TableText: a label that shows one row of the text table, between an optional prefix and suffix, and refills
// itself (text and font) on every language change, also while it is disabled or its object is inactive: it
// subscribes when it is created and unsubscribes only when it is destroyed.
//
//     auto* title = go->AddComponent<TableText>("ID_LOADING");         // shows "Loading" in English
//     title->prepend = "- ";  title->Refresh();
//
// A text set by code (Set) before the label is created survives creation; the next language change replaces it
// with the row's text unless `autoSetText` is off. A RowId that names no row is logged and the label keeps the
// text it had; an empty RowId means no row yet.
#include <string>

#include "ZorvLib/Lib/Localization/ZorvText.h"

class TableText : public ZorvText {
public:
    TableText() = default;
    explicit TableText(std::string rowId, std::string prepend = {}, std::string append = {})
        : RowId(std::move(rowId)), prepend(std::move(prepend)), append(std::move(append)) {}

    /// The row-id name of the text (a member name of Localization::rowIds).
    std::string RowId;
    std::string prepend;
    std::string append;
    /// Whether Refresh writes the row's text (fonts follow the language either way).
    bool autoSetText = true;
    /// Set once the label got a text, from Refresh or from Set.
    bool hasSet = false;

    void Set(std::string value) override;
    /// Applies the language's font and, with autoSetText, writes prepend + the row's text + append.
    void Refresh() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

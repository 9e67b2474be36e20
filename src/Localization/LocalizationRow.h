#pragma once
// One row of the text table: the same text in the game's 16 languages.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "Localization/GenRow.h"

class LocalizationRow final : public GenRow {
public:
    static constexpr std::size_t COLUMN_COUNT = 16;
    /// The language codes in column order; a language is always named by its code.
    static constexpr std::array<std::string_view, COLUMN_COUNT> CODES = {
        "EN", "FR", "DE", "IT", "ZH", "JA", "KO", "TR", "ES", "PT", "RU", "NL", "DA", "SV", "NB", "FI"};

    /// Takes the row name (not kept) and the 16 texts in column order; keeps each text trimmed of leading and
    /// trailing white space, so a served cell never begins or ends with it.
    LocalizationRow(std::string_view rowName, std::string_view en, std::string_view fr, std::string_view de,
                    std::string_view it, std::string_view zh, std::string_view ja, std::string_view ko,
                    std::string_view tr, std::string_view es, std::string_view pt, std::string_view ru,
                    std::string_view nl, std::string_view da, std::string_view sv, std::string_view nb,
                    std::string_view fi);

    const std::string& GetStringData(std::string_view colID) const override;
    const std::string& GetStringDataByIndex(int index) const override;
    int Length() const override { return static_cast<int>(COLUMN_COUNT); }
    std::string ToString() const override;

    /// The column index of a language code, or -1 when no column has it (case-sensitive).
    static int ColumnOf(std::string_view code);

    /// `text` without leading and trailing Unicode white space (ASCII blanks and controls 9-13, U+0085, no-break
    /// spaces, U+1680, U+2000-200A, U+2028/2029, U+202F, U+205F, U+3000). Zero-width spaces are not white space.
    /// Bytes that are not valid UTF-8 are kept as they are.
    static std::string Trim(std::string_view text);

    const std::string EN, FR, DE, IT, ZH, JA, KO, TR, ES, PT, RU, NL, DA, SV, NB, FI;
};

/*
 * Keeps the 16 texts as named members and serves them by position through a table of member
 * pointers. A lookup by code first becomes an index in ColumnOf; an unknown code becomes -1, which
 * the index lookup answers with the empty string.
 */
#include "Localization/LocalizationRow.h"

#include "engine/text/Utf8.h"

namespace {

using Column = const std::string LocalizationRow::*;
// The order must match CODES entry for entry, because an index found there is used here: "DE" is
// at 2 and so is its member. Reordering only one of them would serve texts in the wrong language.
constexpr std::array<Column, LocalizationRow::COLUMN_COUNT> kColumns = {
    &LocalizationRow::EN, &LocalizationRow::FR, &LocalizationRow::DE, &LocalizationRow::IT,
    &LocalizationRow::ZH, &LocalizationRow::JA, &LocalizationRow::KO, &LocalizationRow::TR,
    &LocalizationRow::ES, &LocalizationRow::PT, &LocalizationRow::RU, &LocalizationRow::NL,
    &LocalizationRow::DA, &LocalizationRow::SV, &LocalizationRow::NB, &LocalizationRow::FI};

// The getters return references, so a miss needs a string that outlives the call.
const std::string kEmpty;

}  // namespace

// The members are const, so trimming happens once here and lookups hand out the stored strings
// without copying.
LocalizationRow::LocalizationRow(std::string_view /*rowName*/, std::string_view en, std::string_view fr,
                                 std::string_view de, std::string_view it, std::string_view zh, std::string_view ja,
                                 std::string_view ko, std::string_view tr, std::string_view es, std::string_view pt,
                                 std::string_view ru, std::string_view nl, std::string_view da, std::string_view sv,
                                 std::string_view nb, std::string_view fi)
    : EN(Trim(en)), FR(Trim(fr)), DE(Trim(de)), IT(Trim(it)), ZH(Trim(zh)), JA(Trim(ja)), KO(Trim(ko)),
      TR(Trim(tr)), ES(Trim(es)), PT(Trim(pt)), RU(Trim(ru)), NL(Trim(nl)), DA(Trim(da)), SV(Trim(sv)),
      NB(Trim(nb)), FI(Trim(fi)) {}

int LocalizationRow::ColumnOf(std::string_view code) {
    for (std::size_t i = 0; i < COLUMN_COUNT; ++i) {
        if (CODES[i] == code) return static_cast<int>(i);
    }
    return -1;
}

const std::string& LocalizationRow::GetStringData(std::string_view colID) const {
    return GetStringDataByIndex(ColumnOf(colID));
}

const std::string& LocalizationRow::GetStringDataByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(COLUMN_COUNT)) return kEmpty;
    return this->*kColumns[static_cast<std::size_t>(index)];
}

std::string LocalizationRow::ToString() const {
    std::string out;
    for (std::size_t i = 0; i < COLUMN_COUNT; ++i) {
        out += "{";
        out += CODES[i];
        out += " : ";
        out += this->*kColumns[i];
        out += "} ";
    }
    return out;
}

std::string LocalizationRow::Trim(std::string_view text) { return std::string(engine::Utf8::Trim(text)); }

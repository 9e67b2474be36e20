#include "Localization/LocalizationRow.h"

#include <cstdint>

namespace {

using Column = const std::string LocalizationRow::*;
constexpr std::array<Column, LocalizationRow::COLUMN_COUNT> kColumns = {
    &LocalizationRow::EN, &LocalizationRow::FR, &LocalizationRow::DE, &LocalizationRow::IT,
    &LocalizationRow::ZH, &LocalizationRow::JA, &LocalizationRow::KO, &LocalizationRow::TR,
    &LocalizationRow::ES, &LocalizationRow::PT, &LocalizationRow::RU, &LocalizationRow::NL,
    &LocalizationRow::DA, &LocalizationRow::SV, &LocalizationRow::NB, &LocalizationRow::FI};

const std::string kEmpty;

bool IsWhiteSpace(std::uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Length in bytes of the well-formed UTF-8 sequence starting at `pos`, and its code point; 0 when malformed.
std::size_t DecodeAt(std::string_view s, std::size_t pos, std::uint32_t& cp) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(pos);
    std::size_t length;
    if (c < 0x80) { cp = c; return 1; }
    if ((c & 0xE0) == 0xC0) { length = 2; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { length = 3; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { length = 4; cp = c & 0x07; }
    else return 0;
    if (pos + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(pos + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(pos + k) & 0x3F);
    }
    return length;
}

}  // namespace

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

std::string LocalizationRow::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::uint32_t cp = 0;
        std::size_t length = DecodeAt(text, begin, cp);
        if (length == 0 || !IsWhiteSpace(cp)) break;
        begin += length;
    }
    // Walk back to the start of the last sequence: continuation bytes are 10xxxxxx.
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        std::uint32_t cp = 0;
        std::size_t length = DecodeAt(text, start, cp);
        if (length != end - start || !IsWhiteSpace(cp)) break;
        end = start;
    }
    return std::string(text.substr(begin, end - begin));
}

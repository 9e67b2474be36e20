/*
 * Formats counts, prices, durations and day spans for display, reads amounts back out of price
 * texts, and adjusts URLs, country codes, version texts and long log texts. The text form of
 * GetNewPrice and getCurrency both rest on ReadPriceNumber, which decides which mark is the
 * decimal one; the micros form works in integers and lets ICU write the result. Number formats
 * follow NumberCulture::Current(), read anew on each call that needs it. The country functions
 * share one table, built on first use. Unusable input mostly comes back unchanged, empty or as
 * nullopt, in some cases with a log line.
 */
#include "ZorvLib/Core/ZorvStringLib.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Ascii.h"
#include "engine/text/Utf8.h"

using engine::Utf8;

namespace Zorv {
namespace {

// ---- price texts ---------------------------------------------------------------------------------------------

bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsMark(char32_t c) { return c == U'.' || c == U','; }
// Blanks that some cultures group thousands with ("1 234,56 €").
bool IsGroupBlank(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x202F; }

// An amount together with the marks it was written with. GetNewPrice needs the marks to write the
// new price in the same style; getCurrency uses only the amount.
struct PriceNumber {
    DecimalNumber amount;
    char32_t decimalMark = 0;     ///< 0 when the text shows none
    char32_t groupSeparator = 0;  ///< 0 when the text shows none
};

// Answers 0 unless the text is exactly one code point, so a culture with an empty or longer
// decimal mark never matches a mark found in a price.
char32_t FirstCodePoint(const std::string& text) {
    std::u32string cps = Utf8::Decode(text);
    return cps.size() == 1 ? cps[0] : 0;
}

// Reads a run of digits, marks and blank group separators. The decimal mark is the last "," or "." when one or
// two digits follow it, else the later of the two when both occur, else the culture's mark when it occurs once.
bool ReadPriceNumber(std::u32string_view number, const NumberCulture& culture, PriceNumber& out) {
    // `out` is assigned only on success. Example: "1.234,56" has its last mark at the comma with
    // two digits behind it, so the comma is the decimal mark, the dot becomes the group separator,
    // and the digits split into "1234" and "56".
    if (number.empty()) return false;
    size_t lastMark = std::u32string_view::npos;
    bool hasDot = false, hasComma = false;
    for (size_t i = 0; i < number.size(); ++i) {
        char32_t c = number[i];
        if (IsMark(c)) {
            lastMark = i;
            (c == U'.' ? hasDot : hasComma) = true;
        } else if (!IsAsciiDigit(c) && !IsGroupBlank(c)) {
            return false;
        }
    }
    char32_t decimal = 0;
    if (lastMark != std::u32string_view::npos) {
        size_t digitsAfter = 0;
        bool onlyDigitsAfter = true;
        for (size_t i = lastMark + 1; i < number.size(); ++i) {
            if (IsAsciiDigit(number[i])) ++digitsAfter;
            else onlyDigitsAfter = false;
        }
        char32_t mark = number[lastMark];
        size_t occurrences = 0;
        for (char32_t c : number) occurrences += c == mark ? 1 : 0;
        // A blank behind the last mark means that mark cannot be the decimal one. "1,234 567"
        // therefore gets no decimal mark, and the second loop rejects it for mixing two
        // separators.
        if (onlyDigitsAfter) {
            // Three digits behind a lone mark are ambiguous, so the culture decides: "1,234" is
            // 1234 where the decimal mark is "." and 1.234 where it is ",". In "1.234.567" the dot
            // occurs twice and can only group.
            if (digitsAfter == 1 || digitsAfter == 2 || (hasDot && hasComma) ||
                (occurrences == 1 && mark == FirstCodePoint(culture.decimalMark))) {
                decimal = mark;
            }
        }
    }
    PriceNumber result;
    result.decimalMark = decimal;
    std::string integerDigits, fractionDigits;
    bool inFraction = false;
    bool previousWasDigit = false;
    for (size_t i = 0; i < number.size(); ++i) {
        char32_t c = number[i];
        if (IsAsciiDigit(c)) {
            (inFraction ? fractionDigits : integerDigits) += static_cast<char>(c);
            previousWasDigit = true;
            continue;
        }
        // Only the first occurrence opens the fraction. In "1.234.56" the dot is taken as the
        // decimal mark, so the second dot arrives with inFraction set and the whole text is
        // refused.
        if (c == decimal && !inFraction) {
            inFraction = true;
            previousWasDigit = false;
            continue;
        }
        // A group separator stands between digits, before the decimal mark, and is always the same one.
        bool nextIsDigit = i + 1 < number.size() && IsAsciiDigit(number[i + 1]);
        if (inFraction || !previousWasDigit || !nextIsDigit) return false;
        if (result.groupSeparator != 0 && result.groupSeparator != c) return false;
        result.groupSeparator = c;
        previousWasDigit = false;
    }
    if (integerDigits.empty() && fractionDigits.empty()) return false;
    // Leading zeros go, but at least one digit stays: "007" gives "7", and both "0,50" and ",50"
    // give "0". Fraction digits are kept as written, trailing zeros included.
    size_t firstNonZero = integerDigits.find_first_not_of('0');
    result.amount.integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
    result.amount.fractionDigits = fractionDigits;
    out = std::move(result);
    return true;
}

// An empty prefix never matches. Otherwise a culture with an empty minus sign would make
// ParseCurrencyText take every text as negative; EndsWith keeps the same rule.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    return !suffix.empty() && text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The whole text as a currency amount: blanks at both ends, a sign in front or behind, parentheses for a
// negative amount and the culture's currency symbol are allowed around the number.
bool ParseCurrencyText(std::string_view text, const NumberCulture& culture, DecimalNumber& out) {
    text = Utf8::Trim(text);
    bool negative = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = Utf8::Trim(text.substr(1, text.size() - 2));
    }
    bool signSeen = false;
    // Two passes, because symbol and sign may come in either order. With the symbol "$", "$-5" is
    // finished in the first pass, while "-$5" loses its sign in the first and its symbol in the
    // second.
    for (int pass = 0; pass < 2; ++pass) {
        if (StartsWith(text, culture.currencySymbol)) text = Utf8::Trim(text.substr(culture.currencySymbol.size()));
        if (EndsWith(text, culture.currencySymbol)) {
            text = Utf8::Trim(text.substr(0, text.size() - culture.currencySymbol.size()));
        }
        // Only one sign is taken off. In "--5" the second "-" stays in the text and makes
        // ReadPriceNumber refuse it.
        if (signSeen) continue;
        const std::string_view signs[] = {culture.minusSign, "-", "+"};
        for (std::string_view sign : signs) {
            if (StartsWith(text, sign)) {
                negative = negative || sign != "+";
                text = Utf8::Trim(text.substr(sign.size()));
                signSeen = true;
                break;
            }
            if (EndsWith(text, sign)) {
                negative = negative || sign != "+";
                text = Utf8::Trim(text.substr(0, text.size() - sign.size()));
                signSeen = true;
                break;
            }
        }
    }
    PriceNumber number;
    // Whatever is left must be a number from end to end. The sign is set afterwards, since
    // ReadPriceNumber handles digits and marks only.
    if (!ReadPriceNumber(Utf8::Decode(text), culture, number)) return false;
    out = number.amount;
    out.negative = negative;
    return true;
}

// ---- country codes -------------------------------------------------------------------------------------------

struct CountryCode {
    std::string alpha2;
    std::string alpha3;
};

// Built once, on the first lookup, from ICU's null-terminated list of two-letter codes. Codes for
// which ICU has no three-letter form are left out, so no lookup can answer an empty alpha3.
const std::vector<CountryCode>& Countries() {
    static const std::vector<CountryCode> countries = [] {
        std::vector<CountryCode> list;
        for (const char* const* code = uloc_getISOCountries(); *code != nullptr; ++code) {
            icu::Locale locale("", *code);
            std::string alpha3 = locale.getISO3Country();
            if (!alpha3.empty()) list.push_back({*code, alpha3});
        }
        return list;
    }();
    return countries;
}

}  // namespace

// ---- counts and durations ------------------------------------------------------------------------------------

std::string ZorvStringLib::getNumberString(int64_t value, bool useK) {
    // Negative values also take the grouped form, as they are below 10,000. Above that, 12,345 is
    // written from 12.345 with "K", 2,500,000 from 2500 with "K", and 12,500,000 from 12.5 with
    // "M".
    if (!useK || value < 10'000) return NumberText::Grouped(value);
    float asFloat = static_cast<float>(value);
    if (value < 1'000'000) return NumberText::Trimmed(asFloat / 1000.0f, 2) + "K";
    if (value < 10'000'000) return NumberText::Trimmed(asFloat / 1000.0f, 0) + "K";
    return NumberText::Trimmed(asFloat / 1'000'000.0f, 2) + "M";
}

std::string ZorvStringLib::GetNewPrice(std::string_view price, float multi) {
    std::u32string text = Utf8::Decode(price);
    std::u32string prefix, number, suffix;
    bool numberBegun = false;
    // Splits the text so that everything around the number can be put back untouched. In "1 234,56
    // €" the first blank stands between digits and joins the number; the one before "€" does not
    // and goes to the suffix.
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        bool betweenDigits = numberBegun && IsGroupBlank(c) && !number.empty() && IsAsciiDigit(number.back()) &&
                             i + 1 < text.size() && IsAsciiDigit(text[i + 1]);
        if (IsAsciiDigit(c) || IsMark(c) || betweenDigits) {
            number += c;
            numberBegun = true;
        } else {
            (numberBegun ? suffix : prefix) += c;
        }
    }
    const NumberCulture& culture = NumberCulture::Current();
    PriceNumber parsed;
    if (!ReadPriceNumber(number, culture, parsed)) return std::string(price);

    // Rounds the multiplied price to a whole amount and takes one hundredth off: 4.99 times 2 is
    // 9.98, which becomes 10 and then 9.99.
    float amount = static_cast<float>(parsed.amount.ToDouble()) * multi;
    float lowered = static_cast<float>(std::nearbyint(static_cast<double>(amount))) - 0.01f;

    // Write back with the text's own marks; where it shows none, the culture's, unless they would clash.
    NumberCulture out = culture;
    std::string decimalMark = parsed.decimalMark != 0 ? Utf8::Encode(std::u32string(1, parsed.decimalMark)) : "";
    std::string groupSeparator =
        parsed.groupSeparator != 0 ? Utf8::Encode(std::u32string(1, parsed.groupSeparator)) : "";
    // The two marks must differ or the result could not be read. "9,99" uses the comma as decimal
    // mark, so where the culture also groups with a comma, the group separator becomes ".".
    auto other = [](const std::string& mark) { return std::string(mark == "," ? "." : ","); };
    if (decimalMark.empty()) {
        decimalMark = groupSeparator == culture.decimalMark ? other(groupSeparator) : culture.decimalMark;
    }
    if (groupSeparator.empty()) {
        groupSeparator = culture.groupSeparator == decimalMark ? other(decimalMark) : culture.groupSeparator;
    }
    out.decimalMark = decimalMark;
    out.groupSeparator = groupSeparator;
    return Utf8::Encode(prefix) + NumberText::Grouped(static_cast<double>(lowered), 2, out) + Utf8::Encode(suffix);
}

std::string ZorvStringLib::GetNewPrice(int64_t priceMicros, std::string_view currencyCode, int multi) {
    constexpr int64_t MICROS = 1'000'000;
    const bool isoCode = currencyCode.size() == 3 && std::all_of(currencyCode.begin(), currencyCode.end(), [](char c) {
                             return std::isupper(static_cast<unsigned char>(c)) != 0;
                         });
    // The order matters: multi is known to be positive before INT64_MAX is divided by it, and that
    // division ensures the multiplication below cannot overflow. Lower-case codes such as "usd"
    // are refused too.
    if (priceMicros <= 0 || !isoCode || multi <= 0 || priceMicros > INT64_MAX / multi) {
        ZorvLog::Warn("GetNewPrice: no former price for " + std::to_string(priceMicros) + " micros of '" +
                      std::string(currencyCode) + "'");
        return {};
    }
    // Whole amounts, halves to even, in exact integers: the store's decimal price never passes through a float.
    const int64_t scaled = priceMicros * multi;
    // 4,990,000 micros times 2 is 9,980,000: whole 9, rest 980,000, so it rounds up to 10. Exact
    // halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
    int64_t whole = scaled / MICROS;
    const int64_t rest = scaled % MICROS;
    if (rest > MICROS / 2 || (rest == MICROS / 2 && whole % 2 != 0)) ++whole;

    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(icu::StringPiece(currencyCode.data(),
                                                                                 static_cast<int32_t>(currencyCode.size())));
    // Cash digits: what a price tag shows (no hundredths of a rupiah or a forint), not what bank transfers carry.
    const int digits = ucurr_getDefaultFractionDigitsForUsage(code.getTerminatedBuffer(), UCURR_USAGE_CASH, &status);
    if (U_FAILURE(status)) {
        ZorvLog::Warn("GetNewPrice: unknown currency '" + std::string(currencyCode) + "'");
        return {};
    }
    // Currencies with two or more cash digits end one hundredth below the whole amount, so 10
    // becomes 9.99; those with fewer keep the whole amount.
    int64_t former = whole * MICROS;
    if (digits >= 2) former -= MICROS / 100;
    // A former price makes sense only above the current one. With multi 1, 4.99 rounds to 5 and
    // drops back to 4.99, so the answer is empty, without a log line. This also keeps zero and
    // negative amounts from the split below.
    if (former <= priceMicros) return {};

    // ICU gets the amount as decimal text, which keeps it exact. The remainder is padded to six
    // digits, because 50,000 micros must read ".050000" and not ".50000".
    char amount[48];
    std::snprintf(amount, sizeof amount, "%lld.%06lld", static_cast<long long>(former / MICROS),
                  static_cast<long long>(former % MICROS));
    const std::string& cultureName = NumberCulture::Current().name;
    icu::Locale locale = cultureName.empty() ? icu::Locale::getRoot() : icu::Locale::forLanguageTag(cultureName, status);
    if (U_FAILURE(status) || locale.isBogus()) {
        // The status must be cleared here: ICU calls do nothing when handed a failed status, so a
        // bad culture name would otherwise block the formatting as well.
        status = U_ZERO_ERROR;
        locale = icu::Locale::getRoot();
    }
    // For the same reason one check at the end is enough: a failure in the unit, the formatting or
    // the conversion carries through to it.
    const icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
    const auto formatter = icu::number::NumberFormatter::withLocale(locale).unit(unit).precision(
        icu::number::Precision::fixedFraction(std::max(0, digits)));
    std::string out;
    formatter.formatDecimal(amount, status).toString(status).toUTF8String(out);
    if (U_FAILURE(status)) {
        ZorvLog::Warn("GetNewPrice: cannot write " + std::string(amount) + " " + std::string(currencyCode));
        return {};
    }
    return out;
}

// Minutes are not carried into hours: 3725 seconds give "62:05".
std::string ZorvStringLib::GetTimeStringFromSeconds(int seconds) {
    return NumberText::Padded(seconds / 60, 2) + ":" + NumberText::Padded(seconds % 60, 2);
}

std::string ZorvStringLib::GetTimeString(const TimeSpan& span) { return ZorvExtensions::ToZorvString(span); }

// Up to 999 the days are written as they are. 1000 days are about 2.74 years and get "y";
// 5,000,000 days are about 13,689 years, which go through getNumberString and so carry "K" before
// the "y".
std::string ZorvStringLib::GetDaysString(int64_t numDays) {
    if (numDays <= 999) return std::to_string(numDays) + "d";
    float years = static_cast<float>(numDays) / 365.242f;
    if (years <= 999) return NumberText::Grouped(static_cast<double>(years), 2) + "y";
    return getNumberString(static_cast<int64_t>(years), true) + "y";
}

std::string ZorvStringLib::getFloatString(float val) { return NumberText::Grouped(static_cast<double>(val), 2); }

std::string ZorvStringLib::getCurrencyString(float price) { return NumberText::General(price); }

// Tries the whole text first, which understands signs, parentheses and the culture's symbol. If
// that fails, it reads from the first to the last digit, so "USD 4.99" still gives 4.99 where the
// symbol is "$". Cutting at ASCII digits cannot split a UTF-8 character. Letters between the
// digits, as in "2 for 4.99", give nullopt.
std::optional<DecimalNumber> ZorvStringLib::getCurrency(std::string_view price) {
    if (price.empty()) return std::nullopt;
    const NumberCulture& culture = NumberCulture::Current();
    DecimalNumber amount;
    if (ParseCurrencyText(price, culture, amount)) return amount;
    size_t first = price.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    size_t last = price.find_last_of("0123456789");
    PriceNumber number;
    if (!ReadPriceNumber(Utf8::Decode(price.substr(first, last - first + 1)), culture, number)) return std::nullopt;
    return number.amount;
}

std::optional<std::string> ZorvStringLib::getCurrencyString(std::string_view price) {
    std::optional<DecimalNumber> amount = getCurrency(price);
    if (!amount) return std::nullopt;
    return amount->ToString();
}

// ---- addresses -----------------------------------------------------------------------------------------------

std::string ZorvStringLib::RandomizeDays(std::string_view url, int resetDays) {
    if (url.empty()) return std::string(url);
    // Keeps the division by resetDays below valid.
    if (resetDays < 1) resetDays = 1;
    // Trailing "?" and "&" go first so that exactly one joining mark is added: "pic?" becomes
    // "pic?dtDay=..." and "pic?x=1&" becomes "pic?x=1&dtDay=...".
    std::string out(url);
    while (out.size() > 2 && (out.back() == '?' || out.back() == '&')) out.pop_back();
    out += out.find('?') != std::string::npos ? "&" : "?";
    DateTime today = DateTime::Now();
    // The value is fixed for a span of days, not random. With resetDays 7, days 1 to 6 give 00,
    // days 7 to 13 give 01, and day 15 gives 02; a new month changes it as well.
    out += "dtDay=" + std::to_string(today.Year()) + NumberText::Padded(today.Month(), 2) +
           NumberText::Padded(today.Day() / resetDays, 2);
    return out;
}

std::string ZorvStringLib::RemoveParams(std::string_view url) {
    // A text that starts with "?" is returned whole rather than as an empty string.
    size_t question = url.find('?');
    if (question != std::string_view::npos && question > 0) return std::string(url.substr(0, question));
    return std::string(url);
}

// ---- country codes -------------------------------------------------------------------------------------------

bool ZorvStringLib::IsISO3CountryValid(std::string_view input) {
    // Matches what ConvertToISO3Country can work with: a two-letter code must be in the table,
    // while a text of length three passes without a lookup.
    if (input.empty()) return false;
    size_t length = Utf8::Utf16Length(input);
    if (length == 2) {
        for (const CountryCode& country : Countries()) {
            if (engine::Ascii::EqualsIgnoreCase(country.alpha2, input)) return true;
        }
    }
    return length == 3;
}

// Table hits come back in ICU's upper case, so "us" gives "USA". A text of length three is
// returned as it came, case included; anything else is returned unchanged too, with an error line.
std::string ZorvStringLib::ConvertToISO3Country(std::string_view input) {
    if (input.empty()) return std::string(input);
    size_t length = Utf8::Utf16Length(input);
    if (length == 2) {
        for (const CountryCode& country : Countries()) {
            if (engine::Ascii::EqualsIgnoreCase(country.alpha2, input)) return country.alpha3;
        }
    }
    if (length != 3) ZorvLog::Error("Cannot find three country mapping for: " + std::string(input));
    return std::string(input);
}

// The reverse lookup: "usa" gives "US", and a text of length two passes unchanged. An unknown
// three-letter code is also returned as it came, but with a warning.
std::string ZorvStringLib::ConvertToISO2Country(std::string_view input) {
    if (input.empty()) return std::string(input);
    size_t length = Utf8::Utf16Length(input);
    if (length == 3) {
        for (const CountryCode& country : Countries()) {
            if (engine::Ascii::EqualsIgnoreCase(country.alpha3, input)) return country.alpha2;
        }
    }
    if (length != 2) ZorvLog::Warn("Cannot find two country mapping for: " + std::string(input));
    return std::string(input);
}

// ---- version digits ------------------------------------------------------------------------------------------

int ZorvStringLib::GetNumber(std::string_view name) {
    // Joins all decimal digits, of whatever script, and skips everything else: "1.2.3" gives 123,
    // and a text without digits gives 0. The number is at most INT_MAX before each step, so times
    // ten plus a digit always fits the 64-bit value.
    int64_t number = 0;
    for (char32_t c : Utf8::Decode(name)) {
        if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) continue;
        number = number * 10 + u_charDigitValue(static_cast<UChar32>(c));
        // Saturate rather than wrap: a long run of digits must not turn into a small or negative version.
        if (number > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(number);
}

// ---- long texts ----------------------------------------------------------------------------------------------

void ZorvStringLib::PrintBigString(std::string_view name, std::string_view val) { PrintBigString(name, val, 1); }

// Each full chunk is logged with its part number and the remainder with "-end", so a text of two
// and a half chunks gives [1], [2] and [3-end]. An empty text still logs its end line.
void ZorvStringLib::PrintBigString(std::string_view name, std::string_view val, int part) {
    std::string rest(val);
    while (Utf8::Length(rest) > static_cast<size_t>(MAX_PRINT)) {
        std::string chunk = Utf8::Substring(rest, 0, MAX_PRINT);
        ZorvLog::Info(std::string(name) + "[" + std::to_string(part) + "] " + chunk);
        // Erasing counts bytes, and so does chunk.size(), so exactly the logged part is removed
        // even when it holds multi-byte characters.
        rest.erase(0, chunk.size());
        ++part;
    }
    ZorvLog::Info(std::string(name) + "[" + std::to_string(part) + "-end] " + rest);
}

std::string ZorvStringLib::Truncate(std::string_view name, int maxLength) {
    std::string_view trimmed = Utf8::Trim(name);
    if (maxLength < 0) maxLength = 0;
    if (Utf8::Length(trimmed) <= static_cast<size_t>(maxLength)) return std::string(trimmed);
    // One character beyond the limit is taken so that a blank right behind it counts as a word
    // end: "hello world" with limit 5 gives the piece "hello " and the answer "hello".
    std::string piece = Utf8::Substring(trimmed, 0, static_cast<size_t>(maxLength) + 1);
    size_t space = piece.rfind(' ');
    if (space != std::string::npos) return piece.substr(0, space);
    return piece;
}

std::string ZorvStringLib::Break(std::string_view value, int maxCharPerLine) {
    if (value.empty()) return {};
    // Besides being no usable width, 0 would keep the loop below from advancing.
    if (maxCharPerLine < 1) return std::string(value);
    std::u32string text = Utf8::Decode(value);
    std::string out;
    // Breaks at a fixed count of code points, not at words, and trims each piece: "hello world"
    // with 6 gives "hello" and "world" on two lines. Working on decoded text keeps multi-byte
    // characters whole.
    for (size_t start = 0; start < text.size(); start += static_cast<size_t>(maxCharPerLine)) {
        if (start > 0) out += "\n";
        std::string piece = Utf8::Encode(std::u32string_view(text).substr(start, static_cast<size_t>(maxCharPerLine)));
        out += Utf8::Trim(piece);
    }
    return out;
}

}  // namespace Zorv

/*
 * Turns numbers into text by working on decimal digit strings, not by scaling and rounding the
 * floating-point value. The grouped and trimmed forms share one rounding step that yields separate
 * integer and fraction digits, and then add the culture's sign and marks. The general form starts
 * from the shortest scientific text and moves the decimal mark itself. Integers skip the rounding.
 */
#include "ZorvLib/Core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Zorv {
namespace {

// The first group takes the one to three digits left over, the rest go in threes: "1234567" has
// lead 1 and gives 1, 234, 567. A remainder of 0 becomes 3, or "123456" would begin with a
// separator.
std::string Group(const std::string& digits, const std::string& separator) {
    std::string out;
    size_t lead = digits.size() % 3;
    if (lead == 0) lead = 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out += separator;
        out.append(digits, i, 3);
    }
    return out;
}

// Stays a template so that std::to_chars sees the caller's own type: 0.1f gives "0.1", while the
// same value widened to double would need many more digits to read back.
template <class Float>
std::string GeneralText(Float value, int fixedBelowExponent, const NumberCulture& culture) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : culture.minusSign + "Infinity";
    // Catches negative zero too, which therefore prints without a sign.
    if (value == 0) return "0";
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(result.ptr - buf));
    size_t e = sci.find('e');
    std::string mantissa;
    for (char c : sci.substr(0, e)) {
        if (c != '.') mantissa += c;
    }
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    std::string out = value < 0 ? culture.minusSign : "";
    if (exponent > -5 && exponent < fixedBelowExponent) {
        if (exponent < 0) {
            // 0.00123 has mantissa "123" and exponent -3, so two zeros go between the mark and the
            // digits.
            out += "0" + culture.decimalMark + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
        } else if (static_cast<size_t>(exponent) + 1 >= mantissa.size()) {
            // The digits end at or before the units place: 1200 has mantissa "12" and exponent 3,
            // so 3 + 1 - 2 = 2 zeros are added and no mark.
            out += mantissa + std::string(static_cast<size_t>(exponent) + 1 - mantissa.size(), '0');
        } else {
            out += mantissa.substr(0, static_cast<size_t>(exponent) + 1) + culture.decimalMark +
                   mantissa.substr(static_cast<size_t>(exponent) + 1);
        }
        return out;
    }
    // Exponent form keeps one digit before the mark and at least two in the exponent: 1.5e-7
    // becomes "1.5E-07".
    out += mantissa.substr(0, 1);
    if (mantissa.size() > 1) out += culture.decimalMark + mantissa.substr(1);
    char expText[16];
    std::snprintf(expText, sizeof expText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + expText;
}

}  // namespace

void NumberText::RoundDecimal(double value, int decimals, std::string& integerDigits, std::string& fractionDigits,
                              bool& negative) {
    if (decimals < 0) decimals = 0;
    // NaN and the infinities become 0 here, so the grouped and trimmed texts show them as zero,
    // unlike the general form, which names them.
    if (!std::isfinite(value)) value = 0;
    negative = std::signbit(value);
    // Thirty digits past the cut see an exact half for what it is; the shortest double gap is far larger.
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals + 30);
    std::string text(buf, static_cast<size_t>(result.ptr - buf));
    size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, static_cast<size_t>(decimals));
    // The first dropped digit alone decides. 2.675 is stored slightly below its written value, so
    // at two decimals this digit is 4 and the result is 2.67; 2.5 at none sees a 5 and becomes 3.
    char firstDropped = text[point + 1 + static_cast<size_t>(decimals)];
    if (firstDropped >= '5') {
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
                // A carry out of the top digit lengthens the number: 99.5 at no decimals turns
                // "99" into "00" and then "100".
                if (i == 0) digits.insert(digits.begin(), '1');
            } else {
                ++digits[i];
                break;
            }
        }
    }
    // Counted from the right after the carry, so a new leading digit falls to the integer part:
    // 9.96875 at one decimal gives "100", split into "10" and "0".
    size_t integerCount = digits.size() - static_cast<size_t>(decimals);
    integerDigits = digits.substr(0, integerCount);
    fractionDigits = digits.substr(integerCount);
    size_t firstNonZero = integerDigits.find_first_not_of('0');
    integerDigits = firstNonZero == std::string::npos ? "0" : integerDigits.substr(firstNonZero);
    // A value that rounds to nothing loses its sign: -0.004 at two decimals gives 0.00, not -0.00.
    if (integerDigits == "0" && fractionDigits.find_first_not_of('0') == std::string::npos) negative = false;
}

std::string NumberText::Grouped(double value, int decimals, const NumberCulture& culture) {
    std::string integerDigits, fractionDigits;
    bool negative = false;
    RoundDecimal(value, decimals, integerDigits, fractionDigits, negative);
    std::string out = negative ? culture.minusSign : "";
    out += Group(integerDigits, culture.groupSeparator);
    if (!fractionDigits.empty()) out += culture.decimalMark + fractionDigits;
    return out;
}

std::string NumberText::Grouped(int64_t value, const NumberCulture& culture) {
    // Negated as unsigned, because the smallest int64_t has no positive counterpart in its own
    // type.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string out = value < 0 ? culture.minusSign : "";
    return out + Group(std::to_string(magnitude), culture.groupSeparator);
}

std::string NumberText::Trimmed(double value, int maxDecimals, const NumberCulture& culture) {
    std::string integerDigits, fractionDigits;
    bool negative = false;
    RoundDecimal(value, maxDecimals, integerDigits, fractionDigits, negative);
    while (!fractionDigits.empty() && fractionDigits.back() == '0') fractionDigits.pop_back();
    std::string out = negative ? culture.minusSign : "";
    out += integerDigits;
    if (!fractionDigits.empty()) out += culture.decimalMark + fractionDigits;
    return out;
}

// The sign does not count towards the width: -5 with 2 digits gives "-05". The minus is plain
// ASCII here, whatever the current culture.
std::string NumberText::Padded(int64_t value, int digits) {
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text = std::to_string(magnitude);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::string NumberText::General(float value, const NumberCulture& culture) { return GeneralText(value, 9, culture); }
std::string NumberText::General(double value, const NumberCulture& culture) { return GeneralText(value, 15, culture); }

}  // namespace Zorv

#pragma once
// Number texts in the few patterns the game uses, under a given culture. Halves round away from zero.
#include <cstdint>
#include <string>

#include "ZorvLib/Core/NumberCulture.h"

namespace Zorv {

class NumberText {
public:
    /// "nX": group separators and exactly `decimals` decimals (1234567 with 0 gives 1,234,567).
    static std::string Grouped(double value, int decimals, const NumberCulture& culture = NumberCulture::Current());
    static std::string Grouped(int64_t value, const NumberCulture& culture = NumberCulture::Current());
    /// "0.##"-style: at most `maxDecimals` decimals, trailing zeros and a bare mark dropped, no grouping.
    static std::string Trimmed(double value, int maxDecimals, const NumberCulture& culture = NumberCulture::Current());
    /// "00" / "D4": an integer with at least `digits` digits, zero-padded after the sign.
    static std::string Padded(int64_t value, int digits);
    /// The shortest text that reads back as the same float ("R"), no grouping; exponent form below 1e-4 and from 1e9.
    static std::string General(float value, const NumberCulture& culture = NumberCulture::Current());
    /// The same for doubles (exponent form below 1e-4 and from 1e15).
    static std::string General(double value, const NumberCulture& culture = NumberCulture::Current());

    /// Rounds the decimal expansion of `value` to `decimals` places, halves away from zero. Returns the digits
    /// without sign or mark: integer part and fraction part; `negative` tells the sign of a non-zero result.
    static void RoundDecimal(double value, int decimals, std::string& integerDigits, std::string& fractionDigits,
                             bool& negative);
};

}  // namespace Zorv

/*
 * Renders the stored sign and digit strings as a double or as text in a culture's notation.
 */
#include "ZorvLib/Core/DecimalNumber.h"

#include <cstdlib>

namespace Zorv {

double DecimalNumber::ToDouble() const {
    std::string text = (negative ? "-" : "") + integerDigits;
    if (!fractionDigits.empty()) text += "." + fractionDigits;
    return std::strtod(text.c_str(), nullptr);
}

std::string DecimalNumber::ToString(const NumberCulture& culture) const {
    bool isZero = integerDigits.find_first_not_of('0') == std::string::npos &&
                  fractionDigits.find_first_not_of('0') == std::string::npos;
    // "-0.00" prints as "0.00": the minus needs a nonzero digit on either side of the mark.
    std::string text = negative && !isZero ? culture.minusSign : "";
    text += integerDigits;
    if (!fractionDigits.empty()) text += culture.decimalMark + fractionDigits;
    return text;
}

}  // namespace Zorv

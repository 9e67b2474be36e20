#pragma once
// An exact base-10 amount as parsed from a price text: its digits are kept as written (4.990 stays 4.990).
#include <string>

#include "ZorvLib/Core/NumberCulture.h"

namespace Zorv {

class DecimalNumber {
public:
    bool negative = false;
    std::string integerDigits = "0";  ///< no leading zeros except a lone "0"
    std::string fractionDigits;       ///< as written, trailing zeros kept

    double ToDouble() const;
    /// Plain digits with the culture's decimal mark and minus sign, no grouping.
    std::string ToString(const NumberCulture& culture = NumberCulture::Current()) const;
    bool operator==(const DecimalNumber&) const = default;
};

}  // namespace Zorv

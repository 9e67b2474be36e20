/*
 * Pins the exact text that numbers get in each format. The cultures are passed in explicitly, so
 * no result depends on the language of the machine. Fixed decimals, dropped trailing zeros, zero
 * padding and the shortest round-trip form are each checked at the values where rounding or
 * notation changes.
 */
#include "ZorvLib/Core/NumberText.h"

#include <gtest/gtest.h>

#include "ZorvLib/Core/NumberCulture.h"

using Zorv::NumberCulture;
using Zorv::NumberText;

TEST(NumberText, PatternsUnderTheInvariantCulture) {
    const NumberCulture& c = NumberCulture::Invariant();
    EXPECT_EQ(NumberText::Grouped(int64_t{1234567}, c), "1,234,567");
    EXPECT_EQ(NumberText::Grouped(2.738, 2, c), "2.74");
    EXPECT_EQ(NumberText::Grouped(-1234.5, 2, c), "-1,234.50");
    // Rounding carries into a new group, and below a negative value that rounds to zero loses its
    // minus.
    EXPECT_EQ(NumberText::Grouped(999.999, 2, c), "1,000.00");
    EXPECT_EQ(NumberText::Grouped(-0.001, 2, c), "0.00");
    EXPECT_EQ(NumberText::Trimmed(12.5, 2, c), "12.5");
    EXPECT_EQ(NumberText::Trimmed(10, 2, c), "10");
    EXPECT_EQ(NumberText::Trimmed(12.345f, 2, c), "12.35");
    // Exact halves round away from zero.
    EXPECT_EQ(NumberText::Trimmed(2.5, 0, c), "3");
    EXPECT_EQ(NumberText::Trimmed(-2.5, 0, c), "-3");
    EXPECT_EQ(NumberText::Grouped(1.125, 2, c), "1.13");
    EXPECT_EQ(NumberText::Padded(7, 2), "07");
    // The width counts digits only; the minus comes on top.
    EXPECT_EQ(NumberText::Padded(-7, 4), "-0007");
    EXPECT_EQ(NumberText::Padded(123, 2), "123");
}

TEST(NumberText, GeneralFormIsTheShortestRoundTrip) {
    const NumberCulture& c = NumberCulture::Invariant();
    struct Case {
        float value;
        const char* text;
    };
    // The nearest float to 123456789 is 123456792, and 123456790 is the shortest text that reads
    // back as it. The rows around 1e9 and 0.0001 mark where exponents begin.
    const Case cases[] = {{4.99f, "4.99"}, {0.1f, "0.1"}, {100, "100"}, {123456789.0f, "123456790"},
                          {1e9f, "1E+09"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"}, {-2.5f, "-2.5"}, {0, "0"}};
    for (const Case& k : cases) EXPECT_EQ(NumberText::General(k.value, c), k.text) << k.value;
    EXPECT_EQ(NumberText::General(0.1 + 0.2, c), "0.30000000000000004");
    EXPECT_EQ(NumberText::General(1e15, c), "1E+15");
}

TEST(NumberCulture, NamedCulturesCarryTheirSeparators) {
    NumberCulture german = NumberCulture::FromName("de-DE");
    EXPECT_EQ(german.groupSeparator, ".");
    EXPECT_EQ(german.decimalMark, ",");
    // An underscore works as well as the hyphen above.
    NumberCulture us = NumberCulture::FromName("en_US");
    EXPECT_EQ(us.groupSeparator, ",");
    EXPECT_EQ(us.decimalMark, ".");
    EXPECT_EQ(us.currencySymbol, "$");
    EXPECT_EQ(NumberText::Grouped(1234.5, 2, german), "1.234,50");
}

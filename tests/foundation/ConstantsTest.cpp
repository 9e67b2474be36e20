/*
 * Pins a selection of analytics texts, scene indices and the epsilon to literal values, so that an
 * edit to one of these constants fails a test.
 */
#include "ZorvLib/Lib/Singletons/Constants.h"

#include <gtest/gtest.h>

#include <string>

using Zorv::Constants;

// The trailing dash and underscore in two of the texts belong to the value and must not be
// trimmed.
TEST(Constants, AnalyticsTextsKeepTheirExactSpelling) {
    struct Case {
        const char* actual;
        const char* expected;
    };
    const Case cases[] = {
        {Constants::Analytics::Buttons::RATE_ME, "Rate Me"},
        {Constants::Analytics::PurchaseSource::MAP_AD_POPUP_SALE, "MapAdPopup.Sale"},
        {Constants::Analytics::Ads::REWARDED_FROM_INTER_CONDITIONAL, "REWARDED-FROM-INTER-CONDITIONAL-"},
        {Constants::Analytics::Ads::WIN_OFFERS, "WIN_OFFER_"},
        {Constants::Analytics::Ads::DoubleUp, "WinScreen_DoubleUp"},
        {Constants::Analytics::Social::SHARED, "Shared"},
        {Constants::Analytics::MapButtons::MAP_TOURNEY_BUTTON, "Tourney"},
    };
    // Wrapping in std::string compares the characters; two plain pointers would compare addresses.
    for (const Case& c : cases) EXPECT_EQ(std::string(c.actual), c.expected);
    EXPECT_EQ(Constants::Levels::GAME, 5);
    EXPECT_EQ(Constants::Levels::MAP, 4);
    EXPECT_EQ(Constants::Analytics::CustomDimensions::GEMS_COUNT, 9);
    EXPECT_FLOAT_EQ(Constants::EPSILON, 0.001f);
}

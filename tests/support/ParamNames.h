#pragma once
// Names for the cases of parameterised tests, so that a failure reads by itself ("MagicShot/PairFirst") and a case
// can be re-run with --gtest_filter.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace testsupport {

/// `text` as a name gtest accepts: its words run together, each capitalised ("pair first" → "PairFirst",
/// "4x3-landscape" → "4x3Landscape"); an apostrophe joins ("one's" → "Ones"); "Empty" for a text without any letter
/// or digit.
inline std::string Identifier(std::string_view text) {
    std::string out;
    bool wordStart = true;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c)) {
            out += wordStart ? static_cast<char>(std::toupper(c)) : ch;
            wordStart = false;
        } else if (ch != '\'') {
            wordStart = true;
        }
    }
    return out.empty() ? "Empty" : out;
}

/// The generator for tables whose cases carry a `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return Identifier(info.param.name);
    }
};

/// The generator for a time scale: "NormalSpeed" at 1, "Paused" at 0, else "TimeScale<percent>Percent".
struct TimeScaleName {
    std::string operator()(const ::testing::TestParamInfo<float>& info) const {
        if (info.param == 1.0f) return "NormalSpeed";
        if (info.param == 0.0f) return "Paused";
        return "TimeScale" + std::to_string(std::lround(info.param * 100.0f)) + "Percent";
    }
};

}  // namespace testsupport

/*
 * Turns the tester's typed day, hour, minute and second fields into the clock offset held in the
 * class's static switches. Parsing is strict and finishes before anything is stored.
 */
#include "Scripts/TesterTool/TestLevels.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/core/Ascii.h"

std::optional<int> TestLevels::WholeNumber(std::string_view text) {
    text = engine::Ascii::Trim(text);
    // from_chars takes a minus but no plus and skips no blanks, hence the trim and this removal; a
    // lone "+" ends up empty and is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12a" parses as 12 without an error but stops before the end, while
    // "3000000000" reports an int overflow.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool TestLevels::UpdateOffset(std::string_view days, std::string_view hours, std::string_view minutes,
                              std::string_view seconds) {
    auto d = WholeNumber(days);
    auto h = WholeNumber(hours);
    auto m = WholeNumber(minutes);
    auto s = WholeNumber(seconds);
    // All four fields are read before this test, so one bad or blank field leaves the old offset
    // and switch whole. Zero has to be typed as "0".
    if (!d || !h || !m || !s) return false;
    OffsetToUse = Zorv::TimeSpan(*d, *h, *m, *s);
    UseOffset = true;
    return true;
}

void TestLevels::ResetOffset() {
    // IS_DEVICE_TIME is left as it is; only the offset is undone.
    OffsetToUse = Zorv::TimeSpan();
    UseOffset = false;
}

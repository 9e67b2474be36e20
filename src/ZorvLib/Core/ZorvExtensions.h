#pragma once
// Small operations called as if they were members of the values they take: date and countdown texts, level
// numbers, micro-unit prices, day arithmetic, and list helpers. Stateless apart from the days-word hook.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/NumberCulture.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

class ZorvExtensions {
public:
    /// Micro-units per unit.
    static constexpr int MICRO = 1000000;
    /// The "en-US" culture.
    static const Zorv::NumberCulture& CULTURE_DEFAULT();

    /// The word for days in the player's language (the text row ID_DAYS). The text runtime plugs itself in here;
    /// until it does, the word is empty and a long countdown reads "5 ".
    static void SetDaysTextSource(std::function<std::string()> source);

    /// priceInMicros / 1,000,000 as float: whole part and remainder converted separately (19,990,000 gives 19.99).
    static float FromMicro(int64_t priceInMicros);
    /// At least four digits, zero-padded after the sign: 7 gives 0007, -7 gives -0007.
    static std::string ToLevelString(int value);
    /// The first `maxLength` characters (code points) when the text is longer.
    static std::string TruncateMaxLength(std::string_view val, int maxLength);
    /// "yyyy-MM-dd HH:mm:ssZ" of the fields as they are (no conversion to UTC).
    static std::string ToZorvUtcString(const Zorv::DateTime& time);
    /// "yyyy-MM-ddTHH:mm:ss", no fraction, no zone.
    static std::string ToZorvString(const Zorv::DateTime& time);
    /// The same sortable form, culture-invariant (the network clock's form).
    static std::string ToIsoString(const Zorv::DateTime& dt);
    /// The same day at 23:59:59.999, kind unspecified.
    static Zorv::DateTime EndOfDay(const Zorv::DateTime& date);
    /// `from` plus 1 to 7 whole days, landing on `dayOfWeek` (the same weekday moves a full week).
    static Zorv::DateTime NextDay(const Zorv::DateTime& from, Zorv::DayOfWeek dayOfWeek);
    /// Countdown: "5 days" from 4 days on, else "hh:mm:ss" from 1 hour on (hours in total), else "mm:ss".
    /// Milliseconds are dropped; a negative span keeps the minus on each number (-01:-30).
    static std::string ToZorvString(const Zorv::TimeSpan& span);

    /// Appends `num` copies of `elem` (none for 0 or less): how weighted draws are built.
    template <class List, class T>
    static void AddN(List& list, const T& elem, int num) {
        for (int i = 0; i < num; ++i) list.push_back(elem);
    }

    /// Whether some element equals `item`; false for a null array.
    template <std::ranges::input_range R, class T>
    static bool Contains(const R& arr, const T& item) {
        return std::ranges::find(arr, item) != std::ranges::end(arr);
    }
    template <std::ranges::input_range R, class T>
    static bool Contains(const R* arr, const T& item) {
        return arr != nullptr && Contains(*arr, item);
    }

    /// Shuffles in place with a generator seeded from the millisecond part (0-999) of the device's local time,
    /// separate from the global random source.
    template <class List>
    static void Shuffle(List& list) {
        int n = static_cast<int>(std::ranges::size(list));
        if (n < 2) return;
        std::mt19937 generator(static_cast<uint32_t>(Zorv::DateTime::Now().Millisecond()));
        for (int i = n; i >= 2; --i) {
            int k = std::uniform_int_distribution<int>(0, i - 1)(generator);
            using std::swap;
            swap(list[k], list[i - 1]);
        }
    }

    /// The last N elements in order (all when N is at least the count, none when N is 0 or less).
    template <std::ranges::input_range R>
    static std::vector<std::ranges::range_value_t<R>> TakeLast(const R& source, int N) {
        std::vector<std::ranges::range_value_t<R>> all(std::ranges::begin(source), std::ranges::end(source));
        if (N <= 0) return {};
        size_t skip = all.size() > static_cast<size_t>(N) ? all.size() - static_cast<size_t>(N) : 0;
        return std::vector<std::ranges::range_value_t<R>>(all.begin() + static_cast<std::ptrdiff_t>(skip), all.end());
    }

    /// The enumeration value named `value` (letter case ignored; decimal numbers accepted too).
    /// Throws std::invalid_argument when no value has that name.
    template <class E>
    static E ToEnum(std::string_view value) {
        if (auto parsed = Zorv::ZorvEnum::Parse<E>(value, true)) return *parsed;
        throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
    }
    /// The same without throwing.
    template <class E>
    static std::optional<E> TryToEnum(std::string_view value) {
        return Zorv::ZorvEnum::Parse<E>(value, true);
    }

    /// Compact JSON of the elements; the empty text when the writer fails.
    template <std::ranges::input_range R>
        requires(!std::is_convertible_v<const R&, std::string_view>)
    static std::string ToZorvString(const R& list) {
        return Zorv::ZorvJsonConvert::SerializeObject(list, "");
    }

private:
    static std::string DaysText();
};

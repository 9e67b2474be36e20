#pragma once
// Text helpers for display and log lines: counts with K and M, prices, durations and day counts, address date
// stamps, country codes, version digits, chunked long texts and list and map dumps.
// Numbers are formatted with the current culture (NumberCulture::Current()); lengths count characters (code
// points), so a character outside the BMP is never cut in half.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ZorvLib/Core/DecimalNumber.h"
#include "ZorvLib/Core/NumberText.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/TypeName.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvExtensions.h"

namespace Zorv {

class ZorvStringLib {
public:
    /// Chunk length of PrintBigString.
    static constexpr int MAX_PRINT = 400;

    /// A count for display. Without K: grouped ("12,345,678"). With K: grouped below 10,000; value/1000 with up
    /// to two decimals and "K" below 1,000,000; value/1000 rounded and "K" below 10,000,000 (2,500,000 gives
    /// 2500K); value/1,000,000 with up to two decimals and "M" from there on. Quotients in 32-bit float.
    static std::string getNumberString(int64_t value, bool useK);
    /// The crossed-out former price: the amount of `price` times `multi`, rounded to a whole number (halves to
    /// even) minus 0.01, written back between the text's own prefix and suffix with the text's own decimal mark
    /// and group separator ("$4.99" x2 gives "$9.99", "4,99 €" x2 gives "9,99 €"). `price` unchanged when it
    /// holds no amount.
    static std::string GetNewPrice(std::string_view price, float multi);
    /// The crossed-out former price from the store's own numbers: `priceMicros` (the price in millionths) times
    /// `multi`, rounded to a whole amount (halves to even), lowered by 0.01 where the currency is paid in
    /// hundredths, and formatted for the ISO 4217 `currencyCode` in the current culture with the currency's cash
    /// digits (IDR 15,000 x2 gives "Rp 30.000" in Indonesian, USD 4.99 x2 gives "$9.99" in American English).
    /// Empty (logged) for a missing price or a malformed code, and empty when the result is not above the price.
    static std::string GetNewPrice(int64_t priceMicros, std::string_view currencyCode, int multi);
    /// "mm:ss" of whole minutes and remaining seconds: 90 gives 01:30, 3600 gives 60:00.
    static std::string GetTimeStringFromSeconds(int seconds);
    /// The countdown text of ZorvExtensions::ToZorvString.
    static std::string GetTimeString(const TimeSpan& span);
    /// "999d" up to 999 days, then years: "2.74y", and from 1,000 years the K form ("1,095y").
    static std::string GetDaysString(int64_t numDays);
    /// Two decimals, grouped.
    static std::string getFloatString(float val);
    /// The general (shortest round-trip) text of the float, no grouping.
    static std::string getCurrencyString(float price);
    /// The amount of a store price text in the general form, decimals as written; none when there is none.
    static std::optional<std::string> getCurrencyString(std::string_view price);

    /// `url` with "dtDay=" + local year, month and (day / resetDays) appended after "?" or "&" (trailing "?" and
    /// "&" dropped first). The device clock decides the date. A `resetDays` below 1 counts as 1.
    static std::string RandomizeDays(std::string_view url, int resetDays);
    static std::string RandomizeDaily(std::string_view url) { return RandomizeDays(url, 1); }
    static std::string RandomizeWeekly(std::string_view url) { return RandomizeDays(url, 7); }
    /// The text before the first "?" when it stands after position 0; else `url` unchanged.
    static std::string RemoveParams(std::string_view url);

    /// Whether `input` can stand for a country: a known alpha-2 code, or any three-character text.
    static bool IsISO3CountryValid(std::string_view input);
    /// Alpha-2 to alpha-3 ("us" gives "USA"); other input back unchanged, with an error unless it has 3 characters.
    static std::string ConvertToISO3Country(std::string_view input);
    /// Alpha-3 to alpha-2 ("deu" gives "DE"); other input back unchanged, with a warning unless it has 2.
    static std::string ConvertToISO2Country(std::string_view input);

    /// The decimal digits of the text (any Unicode decimal digit) read as one number: "v1.2.3" gives 123.
    /// Saturates at the largest 32-bit integer.
    static int GetNumber(std::string_view name);

    /// Logs `val` at info level in chunks of MAX_PRINT characters: "name[1] ...", ..., "name[n-end] ...".
    static void PrintBigString(std::string_view name, std::string_view val);
    /// Trims, then shortens to `maxLength` at the last blank of its first maxLength + 1 characters (or to those
    /// maxLength + 1 characters when there is no blank).
    static std::string Truncate(std::string_view name, int maxLength);
    /// Cuts into pieces of `maxCharPerLine` characters, trims each and joins them with "\n".
    static std::string Break(std::string_view value, int maxCharPerLine);

    template <class T>
    static bool IsListNullOrEmpty(const std::vector<T>* objs) {
        return objs == nullptr || objs->empty();
    }
    template <class T>
    static bool IsListNullOrEmpty(const std::vector<T>& objs) {
        return objs.empty();
    }
    template <class T>
    static bool IsListNullOrEmpty(const std::shared_ptr<std::vector<T>>& objs) {
        return !objs || objs->empty();
    }

    /// Compact JSON of the elements; the empty text when the writer fails.
    template <class R>
    static std::string ToListString(const R& objs) {
        return ZorvExtensions::ToZorvString(objs);
    }

    /// "Dictionary (K , V) [ (k1,v1) (k2,v2) ]"; an absent value writes nothing, an absent map only the frame.
    template <class Map>
    static std::string ToDictString(const Map* objs) {
        std::string out = "Dictionary (" + TypeName::Short<typename Map::key_type>() + " , " +
                          TypeName::Short<typename Map::mapped_type>() + ") [ ";
        if (objs != nullptr) {
            for (const auto& [key, value] : *objs) out += "(" + TextOf(key) + "," + TextOf(value) + ") ";
        }
        return out + "]";
    }
    template <class Map>
    static std::string ToDictString(const Map& objs) {
        return ToDictString(&objs);
    }

private:
    static bool IsFloatChar(char16_t c) { return c == u'.' || (c >= u'0' && c <= u'9'); }
    static void PrintBigString(std::string_view name, std::string_view val, int part);
    static std::optional<DecimalNumber> getCurrency(std::string_view price);

    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) return value;
        else if constexpr (std::is_same_v<T, bool>) return value ? "True" : "False";
        else if constexpr (std::is_integral_v<T>) return std::to_string(value);
        else if constexpr (std::is_floating_point_v<T>) return NumberText::General(value);
        else if constexpr (std::is_enum_v<T>) return ZorvEnum::ToText(value);
        else if constexpr (requires { value.ToString(); }) return std::string(value.ToString());
        else if constexpr (requires { static_cast<bool>(value); *value; }) return value ? TextOf(*value) : "";
        else return TypeName::Full<T>();
    }
};

}  // namespace Zorv

#pragma once
// Turns values into JSON trees and back, by the rules of the stored forms:
//  - records (ZORV_RECORD) as objects with their members in declaration order; reading starts from the record as
//    it stands (constructed values stay for members the text lacks), matches member names exactly or else without
//    regard to letter case, and ignores members it does not know;
//  - std::vector/std::list/std::deque/sets as arrays, filled further when read (entries appended, as the game's
//    lists always were); JsonArray<T> and std::array<T, N> stand for fixed arrays, replaced when read;
//  - maps as objects keyed by the key's text (an enumeration by its name, a number by its digits), set by key;
//  - std::optional and std::shared_ptr are the nullable members: null when empty; a nested record held by a
//    shared_ptr is filled in place when it exists;
//  - enumerations as numbers (read from a number or a name), floats in their shortest round-trip form with a
//    decimal point (3600.0), non-finite floats as "NaN"/"Infinity"/"-Infinity", DateTime as ISO 8601 with "Z" or
//    its offset, TimeSpan as [-][d.]hh:mm:ss[.fffffff].
// Failures throw JsonError, whose message names the member path but never quotes the input.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "engine/core/Ascii.h"

namespace Zorv {

using JsonValue = nlohmann::ordered_json;

enum class Formatting { None = 0, Indented = 1 };
enum class NullValueHandling { Include = 0, Ignore = 1 };

/// The writer settings the game varies: only whether null members are written.
struct JsonSerializerSettings {
    NullValueHandling nullValueHandling = NullValueHandling::Include;
};

/// A fixed array of the stored form (replaced as a whole when read, unlike a list).
template <class T>
class JsonArray : public std::vector<T> {
public:
    using std::vector<T>::vector;
};

class JsonError : public std::runtime_error {
public:
    JsonError(std::string reason, std::string path = {})
        : std::runtime_error(Compose(reason, path)), reason_(std::move(reason)), path_(std::move(path)) {}
    /// The same failure one member further out.
    JsonError Within(std::string_view outer) const {
        std::string path(outer);
        if (!path_.empty()) path += (path_.front() == '[' ? "" : ".") + path_;
        return JsonError(reason_, path);
    }

private:
    static std::string Compose(const std::string& reason, const std::string& path) {
        return path.empty() ? reason : reason + " Path '" + path + "'.";
    }
    std::string reason_;
    std::string path_;
};

namespace json_detail {

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsStdArray : std::false_type {};
template <class T, size_t N> struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsJsonArray : std::false_type {};
template <class T> struct IsJsonArray<JsonArray<T>> : std::true_type {};

template <class T>
concept Map = requires(T m) {
    typename T::key_type;
    typename T::mapped_type;
    m.begin()->second;
};

template <class T>
concept Sequence = !Map<T> && !std::is_same_v<T, std::string> && requires(T s) {
    typename T::value_type;
    s.begin();
    s.end();
    s.clear();
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

}  // namespace json_detail

class JsonCodec {
public:
    /// Deepest nesting of arrays and objects read or written; deeper text is refused, and writing a value that
    /// nests deeper (a shared_ptr loop) fails instead of running out of stack.
    static constexpr int MAX_DEPTH = 64;
    /// Largest JSON text or BSON document read.
    static constexpr size_t MAX_INPUT_BYTES = 16 * 1024 * 1024;

    /// Parses JSON text within the limits. On failure answers false and a message that does not quote the text.
    static bool Parse(std::string_view text, JsonValue& out, std::string& error);
    /// Reads one BSON document within the limits.
    static bool ParseBson(std::span<const uint8_t> bytes, JsonValue& out, std::string& error);
    /// Compact or indented (two spaces) text; invalid UTF-8 in strings is replaced, never thrown.
    static std::string Dump(const JsonValue& json, Formatting formatting);
    /// True for the empty text and white space only.
    static bool IsBlank(std::string_view text);

    // ---- writing -----------------------------------------------------------------------------------------
    template <class T>
    static JsonValue Write(const T& value, const JsonSerializerSettings& settings = {}, int depth = 0) {
        using namespace json_detail;
        if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
            if (!value) return nullptr;
            return Write(*value, settings, depth);
        } else if constexpr (std::is_same_v<T, JsonValue>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (Integer<T>) {
            return value;
        } else if constexpr (std::is_floating_point_v<T>) {
            return WriteFloat(value);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                             std::is_same_v<T, const char*>) {
            return std::string(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            return value.ToIsoString();
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            return value.ToString();
        } else if constexpr (Record<T>) {
            CheckDepth(depth);
            JsonValue object = JsonValue::object();
            std::apply([&](const auto&... member) { (WriteMember(value, member, object, settings, depth), ...); },
                       MembersOf<T>());
            return object;
        } else if constexpr (Map<T>) {
            CheckDepth(depth);
            JsonValue object = JsonValue::object();
            for (const auto& [key, item] : value) object[KeyText(key)] = Write(item, settings, depth + 1);
            return object;
        } else if constexpr (Sequence<T> || IsStdArray<T>::value) {
            CheckDepth(depth);
            JsonValue array = JsonValue::array();
            size_t index = 0;
            for (const auto& item : value) {
                try {
                    array.push_back(Write(item, settings, depth + 1));
                } catch (const JsonError& e) {
                    throw e.Within("[" + std::to_string(index) + "]");
                }
                ++index;
            }
            return array;
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this type: declare it with ZORV_RECORD");
        }
    }

    // ---- reading (fills `target` in place) ---------------------------------------------------------------
    template <class T>
    static void Read(const JsonValue& json, T& target, int depth = 0) {
        using namespace json_detail;
        if constexpr (IsOptional<T>::value) {
            if (json.is_null()) {
                target.reset();
                return;
            }
            if (!target) target.emplace();
            Read(json, *target, depth);
        } else if constexpr (IsSharedPtr<T>::value) {
            if (json.is_null()) {
                target.reset();
                return;
            }
            if (!target) target = std::make_shared<typename T::element_type>();
            Read(json, *target, depth);
        } else if constexpr (std::is_same_v<T, JsonValue>) {
            target = json;
        } else if constexpr (std::is_same_v<T, bool>) {
            target = ReadBool(json);
        } else if constexpr (Integer<T>) {
            target = ReadInteger<T>(json);
        } else if constexpr (std::is_floating_point_v<T>) {
            target = static_cast<T>(ReadFloat(json));
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_null()) {
                target.clear();
                return;
            }
            target = ReadString(json);
        } else if constexpr (std::is_enum_v<T>) {
            target = ReadEnum<T>(json);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            target = ReadDate(json);
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            target = ReadTimeSpan(json);
        } else if constexpr (Record<T>) {
            if (json.is_null()) {
                target = T{};
                return;
            }
            if (!json.is_object()) {
                throw JsonError("Expected a JSON object for " + std::string(RecordNameOf<T>()) + ".");
            }
            CheckDepth(depth);
            ReadRecord(json, target, depth);
        } else if constexpr (Map<T>) {
            if (json.is_null()) {
                target.clear();
                return;
            }
            if (!json.is_object()) throw JsonError("Expected a JSON object for a map.");
            CheckDepth(depth);
            for (const auto& [keyText, item] : json.items()) {
                typename T::mapped_type value{};
                try {
                    Read(item, value, depth + 1);
                } catch (const JsonError& e) {
                    throw e.Within("{entry}");
                }
                target.insert_or_assign(KeyFrom<typename T::key_type>(keyText), std::move(value));
            }
        } else if constexpr (IsJsonArray<T>::value || IsStdArray<T>::value) {
            if (json.is_null()) {
                target = T{};
                return;
            }
            if (!json.is_array()) throw JsonError("Expected a JSON array.");
            CheckDepth(depth);
            T fresh{};
            if constexpr (IsStdArray<T>::value) {
                if (json.size() != fresh.size()) {
                    throw JsonError("Expected an array of " + std::to_string(fresh.size()) + " elements.");
                }
            } else {
                fresh.resize(json.size());
            }
            for (size_t i = 0; i < json.size(); ++i) ReadElement(json[i], fresh[i], i, depth);
            target = std::move(fresh);
        } else if constexpr (Sequence<T>) {
            if (json.is_null()) {
                target.clear();
                return;
            }
            if (!json.is_array()) throw JsonError("Expected a JSON array.");
            CheckDepth(depth);
            for (size_t i = 0; i < json.size(); ++i) {
                typename T::value_type item{};
                ReadElement(json[i], item, i, depth);
                if constexpr (requires { target.push_back(std::move(item)); }) {
                    target.push_back(std::move(item));
                } else {
                    target.insert(std::move(item));
                }
            }
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this type: declare it with ZORV_RECORD");
        }
    }

    /// The text of a map key.
    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) return key;
        else if constexpr (std::is_same_v<K, bool>) return key ? "True" : "False";
        else if constexpr (json_detail::Integer<K>) return std::to_string(key);
        else if constexpr (std::is_enum_v<K>) return ZorvEnum::ToText(key);
        else if constexpr (std::is_same_v<K, DateTime>) return key.ToIsoString();
        else static_assert(sizeof(K) == 0, "unsupported map key type");
    }

    template <class K>
    static K KeyFrom(const std::string& text) {
        if constexpr (std::is_same_v<K, std::string>) {
            return text;
        } else {
            JsonValue asText = text;
            if constexpr (std::is_same_v<K, bool>) return ReadBool(asText);
            else if constexpr (json_detail::Integer<K>) return ReadInteger<K>(asText);
            else if constexpr (std::is_enum_v<K>) return ReadEnum<K>(asText);
            else if constexpr (std::is_same_v<K, DateTime>) return ReadDate(asText);
            else static_assert(sizeof(K) == 0, "unsupported map key type");
        }
    }

private:
    static void CheckDepth(int depth) {
        if (depth >= MAX_DEPTH) {
            throw JsonError("Self referencing loop or nesting deeper than " + std::to_string(MAX_DEPTH) + " levels.");
        }
    }

    static JsonValue WriteFloat(double value);
    static JsonValue WriteFloat(float value);
    static bool ReadBool(const JsonValue& json);
    static double ReadFloat(const JsonValue& json);
    static std::string ReadString(const JsonValue& json);
    static DateTime ReadDate(const JsonValue& json);
    static TimeSpan ReadTimeSpan(const JsonValue& json);
    /// Any integer as int64/uint64 with its sign; throws for non-integers.
    static void ReadIntegerParts(const JsonValue& json, bool& negative, uint64_t& magnitude);

    template <class T>
    static T ReadInteger(const JsonValue& json) {
        bool negative = false;
        uint64_t magnitude = 0;
        ReadIntegerParts(json, negative, magnitude);
        if (negative) {
            int64_t value = magnitude == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(magnitude);
            if (magnitude <= (uint64_t{1} << 63) && std::in_range<T>(value)) return static_cast<T>(value);
        } else if (std::in_range<T>(magnitude)) {
            return static_cast<T>(magnitude);
        }
        throw JsonError("Value was either too large or too small for " + std::to_string(sizeof(T) * 8) +
                        "-bit integer.");
    }

    template <class E>
    static E ReadEnum(const JsonValue& json) {
        if (json.is_string()) {
            if (auto value = ZorvEnum::Parse<E>(json.get_ref<const std::string&>())) return *value;
            throw JsonError("Requested value was not found in the enumeration.");
        }
        return static_cast<E>(ReadInteger<std::underlying_type_t<E>>(json));
    }

    template <class T>
    static void ReadElement(const JsonValue& json, T& item, size_t index, int depth) {
        try {
            Read(json, item, depth + 1);
        } catch (const JsonError& e) {
            throw e.Within("[" + std::to_string(index) + "]");
        }
    }

    template <class T, class M>
    static void WriteMember(const T& value, const M& member, JsonValue& object, const JsonSerializerSettings& settings,
                            int depth) {
        JsonValue written;
        try {
            if constexpr (IsGetterMember<M>::value) {
                written = Write((value.*member.getter)(), settings, depth + 1);
            } else {
                written = Write(value.*member.pointer, settings, depth + 1);
            }
        } catch (const JsonError& e) {
            throw e.Within(member.name);
        }
        if (written.is_null() && settings.nullValueHandling == NullValueHandling::Ignore) return;
        object[std::string(member.name)] = std::move(written);
    }

    template <class T>
    static void ReadRecord(const JsonValue& json, T& target, int depth) {
        auto members = MembersOf<T>();
        constexpr size_t count = std::tuple_size_v<decltype(members)>;
        std::array<std::string_view, count> names = std::apply(
            [](const auto&... member) { return std::array<std::string_view, count>{member.name...}; }, members);
        for (const auto& [key, item] : json.items()) {
            size_t found = count;
            for (size_t i = 0; i < count && found == count; ++i) {
                if (names[i] == key) found = i;
            }
            for (size_t i = 0; i < count && found == count; ++i) {
                if (engine::Ascii::EqualsIgnoreCase(names[i], key)) found = i;
            }
            if (found == count) continue;
            ReadMemberAt(item, target, members, found, depth, std::make_index_sequence<count>{});
        }
    }

    template <class T, class Tuple, size_t... I>
    static void ReadMemberAt(const JsonValue& json, T& target, const Tuple& members, size_t index, int depth,
                             std::index_sequence<I...>) {
        ((I == index ? ReadMember(json, target, std::get<I>(members), depth) : void()), ...);
    }

    template <class T, class M>
    static void ReadMember(const JsonValue& json, T& target, const M& member, int depth) {
        if constexpr (!IsGetterMember<M>::value) {
            try {
                Read(json, target.*member.pointer, depth + 1);
            } catch (const JsonError& e) {
                throw e.Within(member.name);
            }
        }
    }
};

}  // namespace Zorv

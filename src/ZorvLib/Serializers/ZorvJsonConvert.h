#pragma once
// The one door between records and JSON text. No JSON failure escapes: every operation logs the failure's message
// (never the input text) at error level and answers the caller's default.
//
// "No object": for a JSON null or a blank text, DeserializeObject answers an empty std::shared_ptr/std::optional,
// and for a record, list, map or string held by value the value-initialised T (a fresh record, an empty list),
// without a log line; for numbers, booleans, dates and enumerations those texts are a failure and give the default.
// Keep records that may be missing as std::shared_ptr<Record> to tell "no object" from a default record.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/JsonCodec.h"

namespace Zorv {

class ZorvJsonConvert {
public:
    /// Compact JSON of `value`, null members written.
    template <class T>
    static std::string SerializeObject(const T& value, std::string_view defaultValue) {
        return SerializeObject(value, Formatting::None, JsonSerializerSettings{}, defaultValue);
    }

    /// Exactly the two-argument SerializeObject.
    template <class T>
    static std::string Serialize(const T& value, std::string_view defaultValue) {
        return SerializeObject(value, defaultValue);
    }

    /// JSON of `value` in the given formatting, null members written.
    template <class T>
    static std::string SerializeObject(const T& value, Formatting formatting, std::string_view defaultValue) {
        return SerializeObject(value, formatting, JsonSerializerSettings{}, defaultValue);
    }

    /// JSON of `value` under the caller's writer settings.
    template <class T>
    static std::string SerializeObject(const T& value, Formatting formatting, const JsonSerializerSettings& settings,
                                       std::string_view defaultValue) {
        std::string text;
        if (TrySerializeObject(value, formatting, settings, text)) return text;
        return std::string(defaultValue);
    }

    /// JSON of `value` with null members left out.
    template <class T>
    static std::string SerializeObjectIgnoreNull(const T& value, Formatting formatting, std::string_view defaultValue) {
        JsonSerializerSettings settings;
        settings.nullValueHandling = NullValueHandling::Ignore;
        return SerializeObject(value, formatting, settings, defaultValue);
    }

    /// Serialises into `out` and answers true; on failure logs, answers false and leaves `out` as it was.
    /// The stores use this so that a failed write never replaces the last good value.
    template <class T>
    static bool TrySerializeObject(const T& value, Formatting formatting, const JsonSerializerSettings& settings,
                                   std::string& out) {
        try {
            std::string text = JsonCodec::Dump(JsonCodec::Write(value, settings), formatting);
            out = std::move(text);
            return true;
        } catch (const std::exception& e) {
            ZorvLog::Error(e.what());
        } catch (...) {
            ZorvLog::Error("Unknown failure while writing JSON.");
        }
        return false;
    }

    /// Sets the members of `obj` that the text holds; lists are appended to, maps set by key, nested records filled
    /// in place. After a failure `obj` keeps what was set before it. A blank text changes nothing.
    template <class T>
    static void PopulateObject(std::string_view value, T& obj) {
        try {
            if (JsonCodec::IsBlank(value)) return;
            JsonValue json;
            std::string error;
            if (!JsonCodec::Parse(value, json, error)) {
                ZorvLog::Error(error);
                return;
            }
            if (json.is_null()) {
                ZorvLog::Error("Unexpected null when populating an object.");
                return;
            }
            JsonCodec::Read(json, obj);
        } catch (const std::exception& e) {
            ZorvLog::Error(e.what());
        } catch (...) {
            ZorvLog::Error("Unknown failure while reading JSON.");
        }
    }

    /// Reads a T from the text; `defaultValue` on failure (see "no object" above).
    template <class T>
    static T DeserializeObject(std::string_view value, T defaultValue) {
        std::optional<T> result;
        TryDeserializeObject(value, result);
        if (!result) return defaultValue;
        return std::move(*result);
    }

    /// Exactly DeserializeObject.
    template <class T>
    static T Deserialize(std::string_view value, T defaultValue) {
        return DeserializeObject<T>(value, std::move(defaultValue));
    }

    /// The reading behind DeserializeObject: fills `out` and answers true, or logs and answers false.
    template <class T>
    static bool TryDeserializeObject(std::string_view value, std::optional<T>& out) {
        try {
            JsonValue json;
            if (!JsonCodec::IsBlank(value)) {
                std::string error;
                if (!JsonCodec::Parse(value, json, error)) {
                    ZorvLog::Error(error);
                    return false;
                }
            }
            if (json.is_null()) {
                if constexpr (MayBeNoObject<T>()) {
                    out.emplace();
                    return true;
                } else {
                    ZorvLog::Error(JsonCodec::IsBlank(value) ? "The JSON text holds no value."
                                                             : "Cannot convert null to a value type.");
                    return false;
                }
            }
            T result{};
            JsonCodec::Read(json, result);
            out = std::move(result);
            return true;
        } catch (const std::exception& e) {
            ZorvLog::Error(e.what());
        } catch (...) {
            ZorvLog::Error("Unknown failure while reading JSON.");
        }
        return false;
    }

private:
    template <class T>
    static constexpr bool MayBeNoObject() {
        using namespace json_detail;
        return IsOptional<T>::value || IsSharedPtr<T>::value || std::is_same_v<T, std::string> ||
               std::is_same_v<T, JsonValue> || Record<T> || Map<T> || Sequence<T> || IsStdArray<T>::value;
    }
};

}  // namespace Zorv

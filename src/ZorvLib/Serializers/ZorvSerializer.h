#pragma once
// JSON through the gateway, and BSON (one document, the gateway's member rules) through nlohmann's BSON writer
// and reader. BSON failures are logged as exception records and answer none or T's default.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Serializers/JsonCodec.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace Zorv {

class ZorvSerializer {
public:
    ZorvSerializer() = default;

    /// Compact JSON; the empty text on failure.
    template <class T>
    static std::string SerializeJson(const T& obj) {
        return ZorvJsonConvert::SerializeObject(obj, "");
    }

    /// T read from JSON; T's default on failure, no object for an empty or null text.
    template <class T>
    static T DeserializeJson(std::string_view json) {
        return ZorvJsonConvert::Deserialize<T>(json, T{});
    }

    /// The BSON bytes of `obj`, which must write as an object (a document cannot start with anything else).
    template <class T>
    static std::optional<std::vector<uint8_t>> Serialize(const T& obj) {
        try {
            JsonValue json = JsonCodec::Write(obj);
            if (!json.is_object()) throw JsonError("A BSON document must have an object at its root.");
            return JsonValue::to_bson(json);
        } catch (const std::exception& e) {
            ZorvLog::Exception(e);
        } catch (...) {
            ZorvLog::Exception("Unknown failure while writing BSON.");
        }
        return std::nullopt;
    }

    /// The T of a BSON document; T's default on failure. The root is always read as an object, so a list written
    /// at the root does not read back.
    template <class T>
    static T Deserialize(std::span<const uint8_t> objBytes) {
        try {
            JsonValue json;
            std::string error;
            if (!JsonCodec::ParseBson(objBytes, json, error)) throw JsonError(error);
            T result{};
            JsonCodec::Read(json, result);
            return result;
        } catch (const std::exception& e) {
            ZorvLog::Exception(e);
        } catch (...) {
            ZorvLog::Exception("Unknown failure while reading BSON.");
        }
        return T{};
    }

    template <class T>
    static T Deserialize(const std::vector<uint8_t>& objBytes) {
        return Deserialize<T>(std::span<const uint8_t>(objBytes));
    }

    /// As above; an absent array is a failure.
    template <class T>
    static T Deserialize(const std::optional<std::vector<uint8_t>>& objBytes) {
        if (!objBytes) {
            ZorvLog::Exception("Value cannot be null. (Parameter 'objBytes')");
            return T{};
        }
        return Deserialize<T>(std::span<const uint8_t>(*objBytes));
    }
};

}  // namespace Zorv

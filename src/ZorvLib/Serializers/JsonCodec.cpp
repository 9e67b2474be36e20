/*
 * Parses JSON and BSON into a value tree under size and depth limits, writes trees back as text,
 * and converts single values to plain types. Both parsers feed a depth-counting handler that
 * builds a local tree, and report failure through the return value and `error`. The Read functions
 * throw JsonError instead, and several also accept the value written as a string.
 */
#include "ZorvLib/Serializers/JsonCodec.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/Ascii.h"

namespace Zorv {
namespace {

// Builds the tree like nlohmann's own DOM parser, but stops at the depth limit and keeps its own error text:
// the library's messages quote the input ("last read: '...'"), which may hold anything.
class LimitedDomParser {
public:
    using number_integer_t = JsonValue::number_integer_t;
    using number_unsigned_t = JsonValue::number_unsigned_t;
    using number_float_t = JsonValue::number_float_t;
    using string_t = JsonValue::string_t;
    using binary_t = JsonValue::binary_t;

    // The `false` tells the library's DOM builder to record errors in its flag instead of throwing
    // them.
    LimitedDomParser(JsonValue& root, const char* what) : dom_(root, false), what_(what) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(number_float_t value, const string_t& text) { return dom_.number_float(value, text); }
    bool string(string_t& value) { return dom_.string(value); }
    bool binary(binary_t& value) { return dom_.binary(value); }
    // Enter runs first, so a container past the limit is never added to the tree; returning false
    // from a handler makes the library stop parsing.
    bool start_object(std::size_t elements) { return Enter() && dom_.start_object(elements); }
    bool key(string_t& value) { return dom_.key(value); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t elements) { return Enter() && dom_.start_array(elements); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/, const nlohmann::detail::exception& ex) {
        // The library's own text is kept up to the point where it would quote the input ("; last read: '...'").
        std::string message = ex.what();
        size_t quote = message.find("; last read:");
        // Id 406 is the library's number overflow error. Its message quotes the number itself, so
        // it is replaced as a whole instead of being cut.
        if (ex.id == 406) {
            message = "A number is out of range in the " + what_ + " at byte " + std::to_string(position) + ".";
        } else if (quote != std::string::npos) {
            message.resize(quote);
        }
        error_ = message;
        return false;
    }
    bool is_errored() const { return dom_.is_errored(); }

    const std::string& Error() const { return error_; }

private:
    bool Enter() {
        // Counts the containers now open: MAX_DEPTH of them pass and one more fails. The error is
        // set here because a handler returning false doesn't lead to parse_error. The end handlers
        // undo the count, so siblings don't add up.
        if (++depth_ > JsonCodec::MAX_DEPTH) {
            error_ = "The " + what_ + " nests deeper than " + std::to_string(JsonCodec::MAX_DEPTH) + " levels.";
            return false;
        }
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<JsonValue> dom_;
    int depth_ = 0;
    std::string what_;
    std::string error_;
};

std::string TooLarge(size_t size) {
    return "The input of " + std::to_string(size) + " bytes exceeds the limit of " +
           std::to_string(JsonCodec::MAX_INPUT_BYTES) + " bytes.";
}

}  // namespace

bool JsonCodec::Parse(std::string_view text, JsonValue& out, std::string& error) {
    // Tested before any parsing, so an oversized input costs no tree; exactly MAX_INPUT_BYTES is
    // still accepted.
    if (text.size() > MAX_INPUT_BYTES) {
        error = TooLarge(text.size());
        return false;
    }
    // Parsing fills a local tree, so `out` keeps its old value on every failure.
    JsonValue result;
    LimitedDomParser parser(result, "JSON text");
    bool ok = false;
    try {
        // The last argument makes parsing strict: anything but whitespace after the first value,
        // as in `{} x`, is an error.
        ok = JsonValue::sax_parse(text.begin(), text.end(), &parser, nlohmann::json::input_format_t::json, true);
    } catch (const std::exception&) {
        error = "Invalid JSON text.";
        return false;
    }
    if (!ok || parser.is_errored()) {
        // The handler's own message is preferred; the fixed one covers a failure that left none.
        error = parser.Error().empty() ? "Invalid JSON text." : parser.Error();
        return false;
    }
    out = std::move(result);
    return true;
}

bool JsonCodec::ParseBson(std::span<const uint8_t> bytes, JsonValue& out, std::string& error) {
    if (bytes.size() > MAX_INPUT_BYTES) {
        error = TooLarge(bytes.size());
        return false;
    }
    JsonValue result;
    LimitedDomParser parser(result, "BSON document");
    bool ok = false;
    try {
        // Strict here too: bytes left over after the document make it fail.
        ok = JsonValue::sax_parse(bytes.begin(), bytes.end(), &parser, nlohmann::json::input_format_t::bson, true);
    } catch (const std::exception&) {
        error = "Invalid BSON document.";
        return false;
    }
    if (!ok || parser.is_errored()) {
        error = parser.Error().empty() ? "Invalid BSON document." : parser.Error();
        return false;
    }
    out = std::move(result);
    return true;
}

std::string JsonCodec::Dump(const JsonValue& json, Formatting formatting) {
    // An indent of -1 puts everything on one line. Non-ASCII text is written unescaped, and
    // invalid UTF-8 becomes the replacement character where the library would throw by default.
    return json.dump(formatting == Formatting::Indented ? 2 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Empty text counts as blank. Only JSON's four whitespace characters are skipped, so a
// non-breaking space is content.
bool JsonCodec::IsBlank(std::string_view text) {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    }
    return true;
}

// JSON has no literal for these values, so they become strings that ReadFloat turns back into
// numbers.
JsonValue JsonCodec::WriteFloat(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

JsonValue JsonCodec::WriteFloat(float value) {
    if (!std::isfinite(value)) return WriteFloat(static_cast<double>(value));
    // The shortest text of the float itself (0.1f is "0.1", not its double expansion).
    char buf[32];
    // to_chars writes no terminator, so one byte is held back for the zero that strtod needs.
    auto result = std::to_chars(buf, buf + sizeof buf - 1, value);
    *result.ptr = '\0';
    return std::strtod(buf, nullptr);
}

// Numbers are refused, 0 and 1 included, and strings are not trimmed: "TRUE" is accepted, " true"
// throws.
bool JsonCodec::ReadBool(const JsonValue& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (engine::Ascii::EqualsIgnoreCase(text, "true")) return true;
        if (engine::Ascii::EqualsIgnoreCase(text, "false")) return false;
    }
    throw JsonError("Could not convert value to Boolean.");
}

double JsonCodec::ReadFloat(const JsonValue& json) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::nan("");
        if (text == "Infinity") return INFINITY;
        if (text == "-Infinity") return -INFINITY;
        double value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole string has to be consumed, so "1.5" is read while "1.5x" and "1.5 " throw.
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return value;
    }
    throw JsonError("Could not convert value to a floating-point number.");
}

std::string JsonCodec::ReadString(const JsonValue& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>() ? "true" : "false";
    // Numbers become their JSON text: 42 gives "42" and 1.0 gives "1.0". Null, arrays and objects
    // end in the throw.
    if (json.is_number_integer()) return json.dump();
    if (json.is_number_float()) return json.dump();
    throw JsonError("Could not convert value to String.");
}

DateTime JsonCodec::ReadDate(const JsonValue& json) {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        DateTime date;
        // The ISO form is tried first and the general form only if that fails.
        if (DateTime::TryParseIso(text, date) || DateTime::TryParseGeneral(text, date)) return date;
    }
    throw JsonError("Could not convert value to DateTime.");
}

TimeSpan JsonCodec::ReadTimeSpan(const JsonValue& json) {
    if (json.is_string()) {
        TimeSpan span;
        if (TimeSpan::TryParse(json.get_ref<const std::string&>(), span)) return span;
    }
    throw JsonError("Could not convert value to TimeSpan.");
}

// Splits an integer into sign and magnitude, so that one result covers both the signed and the
// unsigned 64-bit range. It takes integers, whole floats and strings of either; the outputs are
// set only when it returns without throwing.
void JsonCodec::ReadIntegerParts(const JsonValue& json, bool& negative, uint64_t& magnitude) {
    // Has to come before the next test, because is_number_integer is also true for unsigned values
    // and those above the int64_t maximum would not survive the signed read.
    if (json.is_number_unsigned()) {
        negative = false;
        magnitude = json.get<uint64_t>();
        return;
    }
    if (json.is_number_integer()) {
        int64_t value = json.get<int64_t>();
        negative = value < 0;
        // Subtracting in unsigned arithmetic avoids overflow at the lowest int64_t: -5 gives 5,
        // and -9223372036854775808 gives 9223372036854775808.
        magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        return;
    }
    double value = 0;
    bool haveFloat = false;
    if (json.is_number_float()) {
        value = json.get<double>();
        haveFloat = true;
    } else if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        const char* first = text.data();
        const char* last = text.data() + text.size();
        bool minus = first != last && *first == '-';
        uint64_t digits = 0;
        // The minus is stepped over by hand because from_chars takes no sign for an unsigned type:
        // "-12" gives the digits 12.
        auto [end, ec] = std::from_chars(first + (minus ? 1 : 0), last, digits);
        if (ec == std::errc() && end == last && text.size() > (minus ? 1u : 0u)) {
            // "-0" is reported as plain zero, not as negative.
            negative = minus && digits != 0;
            magnitude = digits;
            return;
        }
        // Digits too large for 64 bits stop here; reading them as a double would round them.
        if (ec == std::errc::result_out_of_range) throw JsonError("Value was either too large or too small.");
        // Second try for strings such as "3.0" or "1e3", which leave text over after the leading
        // digits.
        auto [fend, fec] = std::from_chars(first, last, value);
        haveFloat = fec == std::errc() && fend == last;
    }
    // Fractions are refused rather than rounded: 2.0 passes, 2.5 throws.
    if (!haveFloat || !std::isfinite(value) || value != std::trunc(value)) {
        throw JsonError("Could not convert value to an integer.");
    }
    // The bound is 2 to the 64th, the first value past uint64_t; converting a double that large
    // would be undefined, so the test has to come before the cast.
    if (std::fabs(value) >= 18446744073709551616.0) throw JsonError("Value was either too large or too small.");
    negative = value < 0;
    magnitude = static_cast<uint64_t>(std::fabs(value));
}

}  // namespace Zorv

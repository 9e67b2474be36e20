/*
 * Takes flags out of a list of words as they are asked for, so whatever remains at the end is the
 * command, its words and unknown flags. Value, Int and Float all go through Values, and Rest must
 * come last. Only the first error is kept; later ones do not overwrite it.
 */
#include "editor/EditorArgs.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>

std::vector<std::string> EditorArgs::Values(const std::string& name) {
    std::vector<std::string> values;
    const std::string withValue = name + "=";
    for (size_t i = 0; i < args_.size();) {
        // The next word is the value whatever it looks like: "--out --dry" gives "--dry".
        if (args_[i] == name) {
            if (i + 1 >= args_.size()) {
                if (error_.empty()) error_ = name + " needs a value";
                // The lone name is removed as well, so Rest does not see it as a left-over flag.
                args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            values.push_back(args_[i + 1]);
            // The index stays put, because the following word has moved into this place.
            args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i), args_.begin() + static_cast<std::ptrdiff_t>(i + 2));
        } else if (args_[i].rfind(withValue, 0) == 0) {
            // "--name=" gives an empty value, not an error.
            values.push_back(args_[i].substr(withValue.size()));
            args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return values;
}

std::optional<std::string> EditorArgs::Value(const std::string& name) {
    std::vector<std::string> values = Values(name);
    if (values.empty()) return std::nullopt;
    return values.back();
}

bool EditorArgs::Switch(const std::string& name) {
    bool found = false;
    for (size_t i = 0; i < args_.size();) {
        if (args_[i] == name) {
            args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i));
            found = true;
        } else {
            ++i;
        }
    }
    return found;
}

int EditorArgs::Int(const std::string& name, int fallback, int low, int high) {
    const std::optional<std::string> text = Value(name);
    if (!text) return fallback;
    int value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The end check refuses "12x", which from_chars alone would read as 12; a number too large for
    // int arrives as an error code.
    if (ec != std::errc() || end != text->data() + text->size() || value < low || value > high) {
        if (error_.empty()) {
            error_ = name + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high);
        }
        return fallback;
    }
    return value;
}

float EditorArgs::Float(const std::string& name, float fallback) {
    const std::optional<std::string> text = Value(name);
    if (!text) return fallback;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    // An empty text needs its own test, since strtof stops at its end without reading anything.
    // The finite test refuses "inf", "nan" and overflow such as "1e99".
    if (text->empty() || end != text->c_str() + text->size() || !std::isfinite(value)) {
        if (error_.empty()) error_ = name + " needs a number";
        return fallback;
    }
    return value;
}

std::vector<std::string> EditorArgs::Rest() {
    for (const std::string& arg : args_) {
        if (arg.rfind("--", 0) == 0 && error_.empty()) error_ = "unknown flag " + arg;
    }
    return args_;
}

#pragma once
// One argument of a static call through the Android Java bridge: a text, or the current activity's content
// resolver (which only the bridge itself can reach).
#include <string>
#include <utility>

namespace platform {

struct JavaArg {
    enum class Kind { Text, ContentResolver };

    Kind kind = Kind::Text;
    std::string text;

    static JavaArg Text(std::string value) { return JavaArg{Kind::Text, std::move(value)}; }
    static JavaArg ContentResolver() { return JavaArg{Kind::ContentResolver, {}}; }

    /// "text" in quotes, or "<contentResolver>", for test tables and log lines.
    std::string ToString() const { return kind == Kind::Text ? "\"" + text + "\"" : "<contentResolver>"; }
    bool operator==(const JavaArg&) const = default;
};

}  // namespace platform

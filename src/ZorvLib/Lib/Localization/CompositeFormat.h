#pragma once
// Composite formatting of translated texts: "{0}" and "{1}" stand where values go, "{{" and "}}" are literal
// braces, and a placeholder may carry an alignment ("{0,5}", "{0,-5}") and a format part ("{0:D2}") as the table's
// format has always allowed. Translations are data, so nothing here may fail on a bad one: a placeholder that
// names a value the caller did not pass, or mark-up that is not a placeholder, is copied as written and reported.
#include <span>
#include <string>
#include <string_view>

namespace Zorv {

class CompositeFormat {
public:
    CompositeFormat() = delete;

    /// `format` with each well-formed placeholder {n} (n < args.size()) replaced by args[n]. Anything else is
    /// kept as written. When `problem` is given it receives a short description of the first fault (also a value
    /// that no placeholder uses), or stays empty when text and values match. Format parts are accepted and
    /// ignored: the values arrive already as text.
    static std::string Format(std::string_view format, std::span<const std::string> args,
                              std::string* problem = nullptr);
};

}  // namespace Zorv

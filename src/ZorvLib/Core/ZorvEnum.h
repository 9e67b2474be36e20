#pragma once
// Names of enumerations declared with ZORV_ENUM: value to name, and name (or decimal number) to value.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "ZorvLib/Core/ZorvRecord.h"
#include "engine/core/Ascii.h"

namespace Zorv {

class ZorvEnum {
public:
    /// The declared name of `value`, or none when it has no name (or the type has no name table).
    template <class E>
    static std::optional<std::string_view> NameOf(E value) {
        if constexpr (NamedEnum<E>) {
            for (const auto& entry : ZorvEnumNames(static_cast<const E*>(nullptr))) {
                if (entry.value == value) return entry.name;
            }
        }
        return std::nullopt;
    }

    /// The name when there is one, else the number.
    template <class E>
    static std::string ToText(E value) {
        if (auto name = NameOf(value)) return std::string(*name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }

    /// A declared name (exact match first, then without regard to letter case when `ignoreCase`) or a decimal
    /// number in the range of the underlying type. None otherwise.
    template <class E>
    static std::optional<E> Parse(std::string_view text, bool ignoreCase = true) {
        text = engine::Ascii::Trim(text);
        if constexpr (NamedEnum<E>) {
            const auto& names = ZorvEnumNames(static_cast<const E*>(nullptr));
            for (const auto& entry : names) {
                if (entry.name == text) return entry.value;
            }
            if (ignoreCase) {
                for (const auto& entry : names) {
                    if (engine::Ascii::EqualsIgnoreCase(entry.name, text)) return entry.value;
                }
            }
        }
        using U = std::underlying_type_t<E>;
        U number{};
        const char* first = text.data();
        if (!text.empty() && text.front() == '+') ++first;
        auto [end, ec] = std::from_chars(first, text.data() + text.size(), number);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return static_cast<E>(number);
        return std::nullopt;
    }
};

}  // namespace Zorv

#pragma once
// Names of C++ types for log lines: the full name in dotted form ("Zorv.Dravik.Reply") and a short name
// ("Reply"; the .NET names for the built-in types: Int32, String, Single ...).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zorv {

class TypeName {
public:
    /// The compiler's spelling of T ("Zorv::Dravik::Reply", "std::vector<int>").
    template <class T>
    static constexpr std::string_view Raw() {
        std::string_view pretty = __PRETTY_FUNCTION__;
        size_t start = pretty.find("T = ") + 4;
        size_t end = pretty.find_first_of(";]", start);
        return pretty.substr(start, end - start);
    }

    /// Namespace and type name joined by dots.
    template <class T>
    static std::string Full() {
        std::string raw(Raw<T>());
        std::string out;
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
                out += '.';
                ++i;
            } else {
                out += raw[i];
            }
        }
        return out;
    }

    /// The type's own name without namespaces; the .NET names of the built-in types.
    template <class T>
    static std::string Short() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) return "Boolean";
        else if constexpr (std::is_same_v<U, int32_t>) return "Int32";
        else if constexpr (std::is_same_v<U, int64_t>) return "Int64";
        else if constexpr (std::is_same_v<U, uint32_t>) return "UInt32";
        else if constexpr (std::is_same_v<U, uint64_t>) return "UInt64";
        else if constexpr (std::is_same_v<U, int16_t>) return "Int16";
        else if constexpr (std::is_same_v<U, uint8_t>) return "Byte";
        else if constexpr (std::is_same_v<U, float>) return "Single";
        else if constexpr (std::is_same_v<U, double>) return "Double";
        else if constexpr (std::is_same_v<U, char>) return "Char";
        else if constexpr (std::is_same_v<U, std::string>) return "String";
        else {
            std::string_view raw = Raw<U>();
            size_t angle = raw.find('<');
            std::string_view head = raw.substr(0, angle);
            size_t colon = head.rfind("::");
            std::string name(colon == std::string_view::npos ? raw : raw.substr(colon + 2));
            return name;
        }
    }
};

}  // namespace Zorv

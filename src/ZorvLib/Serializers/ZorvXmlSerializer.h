/*
 * Turns typed values into an XML tree and back by recursion on the type, resolved at compile time.
 * Serialize names the root with ItemName, lets WriteElement build the tree and has Save make the
 * text. Deserialize has Load parse, compares the root's name with the same ItemName and fills a
 * fresh value through ReadElement. Records go member by member through MemberValue or ReadMember,
 * and scalars end in ScalarText or ReadScalar, so a new kind of type needs a branch on both the
 * writing and the reading side.
 */
#pragma once
// XML text of records (ZORV_RECORD), lists and plain values, through pugixml: no declaration, no indentation,
// no namespaces. Reading refuses DTDs (so no entity of any kind beyond the five predefined ones and character
// references is ever expanded) and bounds size and nesting. Failures throw XmlException to the caller.
//
// Mapping: the root element is the record's name (lists: "ArrayOf" + item name); each member is a child element
// under its name in declaration order; absent optional members are left out; list items are elements named after
// their type ("int", "long", "float", "double", "boolean", "string", "dateTime", "TimeSpan", the enumeration's or
// record's name); maps are <item><key/><value/></item> entries; enumerations by name (number when unnamed);
// dates in the JSON gateway's ISO form.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <pugixml.hpp>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/TimeSpan.h"
#include "ZorvLib/Core/TypeName.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRecord.h"
#include "ZorvLib/Serializers/JsonCodec.h"
#include "engine/core/Ascii.h"

namespace Zorv {

class XmlException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZorvXmlSerializer {
public:
    ZorvXmlSerializer() = default;

    // The root is depth 0, so depths 0 to 63 pass. CheckDepth spells the number out in its
    // message, which has to change with this value.
    static constexpr int MAX_DEPTH = 64;
    static constexpr size_t MAX_INPUT_BYTES = 16 * 1024 * 1024;

    /// The XML text of `obj`. Throws XmlException (for example for a text holding characters XML cannot carry).
    template <class T>
    static std::string Serialize(const T& obj) {
        pugi::xml_document doc;
        WriteElement(doc, std::string(ItemName<T>()), obj, 0);
        std::string text = Save(doc);
        // The level is tested first so that ObjectText and the UTF-16 count are not computed when
        // debug lines are off.
        if (ZorvLog::loggingLevel <= ZorvLog::LEVEL_DEBUG) {
            ZorvLog::Dbg("[success] Xml Serializing object " + ObjectText(obj) +
                         " size: " + std::to_string(Utf16Length(text)));
        }
        return text;
    }

    /// The T that the XML text describes. Throws XmlException for malformed XML, a DTD, a wrong root element or
    /// a value that does not fit its member.
    template <class T>
    static T Deserialize(std::string_view objString) {
        if (ZorvLog::loggingLevel <= ZorvLog::LEVEL_DEBUG) {
            ZorvLog::Dbg("Xml De Serializing object of " + TypeName::Full<T>());
        }
        pugi::xml_document doc;
        Load(objString, doc);
        pugi::xml_node root = doc.document_element();
        // For a std::vector of int32_t this is "ArrayOfInt". The names of list items further down
        // are not compared.
        std::string expected = ItemName<T>();
        if (expected != root.name()) {
            throw XmlException("There is an error in XML document: <" + std::string(root.name()) +
                               "> was not expected.");
        }
        // Value-initialised, so a member whose element is missing keeps its default.
        T result{};
        ReadElement(root, result, 0);
        return result;
    }

private:
    static std::string Save(const pugi::xml_document& doc);
    static void Load(std::string_view text, pugi::xml_document& doc);
    static size_t Utf16Length(std::string_view text);
    static void CheckText(std::string_view text);
    static std::string FloatText(double value, bool isFloat);
    static double ParseFloat(std::string_view text);
    static bool ParseInteger(std::string_view text, bool& negative, uint64_t& magnitude);

    // Class members are found before names that a using directive brings in, so the functions
    // below use these two traits even where they open json_detail.
    template <class T> struct IsOptional : std::false_type {};
    template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T> struct IsSharedPtr : std::false_type {};
    template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    // This also ends a cycle of shared pointers: each record member adds one level, so writing
    // such a cycle throws instead of recursing without end.
    static void CheckDepth(int depth) {
        if (depth >= MAX_DEPTH) throw XmlException("The XML nests deeper than 64 levels.");
    }

    template <class T>
    static std::string ObjectText(const T& obj) {
        if constexpr (requires { obj.ToString(); }) return std::string(obj.ToString());
        else return TypeName::Full<T>();
    }

    /// The element name that stands for a value of type T.
    template <class T>
    static std::string ItemName() {
        using namespace json_detail;
        if constexpr (IsOptional<T>::value) return ItemName<typename T::value_type>();
        else if constexpr (IsSharedPtr<T>::value) return ItemName<typename T::element_type>();
        else if constexpr (std::is_same_v<T, bool>) return "boolean";
        else if constexpr (std::is_same_v<T, int32_t>) return "int";
        else if constexpr (std::is_same_v<T, int64_t>) return "long";
        else if constexpr (std::is_same_v<T, int16_t>) return "short";
        else if constexpr (std::is_same_v<T, uint8_t>) return "unsignedByte";
        else if constexpr (std::is_same_v<T, uint32_t>) return "unsignedInt";
        else if constexpr (std::is_same_v<T, uint64_t>) return "unsignedLong";
        else if constexpr (std::is_same_v<T, float>) return "float";
        else if constexpr (std::is_same_v<T, double>) return "double";
        else if constexpr (std::is_same_v<T, std::string>) return "string";
        else if constexpr (std::is_same_v<T, DateTime>) return "dateTime";
        else if constexpr (std::is_same_v<T, TimeSpan>) return "TimeSpan";
        else if constexpr (Record<T>) return std::string(RecordNameOf<T>());
        else if constexpr (std::is_enum_v<T>) return TypeName::Short<T>();
        else if constexpr (Map<T>) return "ArrayOfItem";
        else if constexpr (Sequence<T> || IsStdArray<T>::value) {
            // Works from the inside out: for a list of lists of int32_t, "int" becomes
            // "ArrayOfInt" and then "ArrayOfArrayOfInt".
            std::string inner = ItemName<typename T::value_type>();
            inner[0] = engine::Ascii::Upper(inner[0]);
            return "ArrayOf" + inner;
        } else if constexpr (Integer<T>) return "int";
        else static_assert(sizeof(T) == 0, "no XML form for this type: declare it with ZORV_RECORD");
    }

    template <class T>
    static std::string ScalarText(const T& value) {
        // Taken before the integer branch, since std::to_string would give 1 or 0 for a bool.
        if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
        else if constexpr (json_detail::Integer<T>) return std::to_string(value);
        else if constexpr (std::is_floating_point_v<T>) return FloatText(value, std::is_same_v<T, float>);
        else if constexpr (std::is_same_v<T, std::string>) {
            CheckText(value);
            return value;
        } else if constexpr (std::is_enum_v<T>) return ZorvEnum::ToText(value);
        else if constexpr (std::is_same_v<T, DateTime>) return value.ToIsoString();
        else if constexpr (std::is_same_v<T, TimeSpan>) return value.ToString();
        else static_assert(sizeof(T) == 0, "not a scalar");
    }

    // Decides which types are leaves with text and which have child elements. A type added here
    // also needs a branch in ItemName, ScalarText and ReadScalar; ReadScalar has no closing
    // static_assert, so a gap there would compile and leave the target unchanged.
    template <class T>
    static constexpr bool IsScalar() {
        return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
               std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>;
    }

    // Appends the element for a value under parent and recurses into what the value holds. A
    // pugi::xml_node is a handle into the tree, so passing it by value still changes the same
    // document. The depth given is that of the new element.
    template <class T>
    static void WriteElement(pugi::xml_node parent, const std::string& name, const T& value, int depth) {
        using namespace json_detail;
        CheckDepth(depth);
        if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
            // An absent value adds no element. The depth stays the same because the wrapper has no
            // element of its own.
            if (value) WriteElement(parent, name, *value, depth);
        } else if constexpr (IsScalar<T>()) {
            pugi::xml_node node = parent.append_child(name.c_str());
            std::string text = ScalarText(value);
            // An empty string leaves the element without a text node; node.text().get() gives ""
            // for that on reading, so the value survives.
            if (!text.empty()) node.text().set(text.c_str());
        } else if constexpr (Record<T>) {
            pugi::xml_node node = parent.append_child(name.c_str());
            std::apply(
                [&](const auto&... member) {
                    (WriteElement(node, std::string(member.name), MemberValue(value, member), depth + 1), ...);
                },
                MembersOf<T>());
        } else if constexpr (Map<T>) {
            pugi::xml_node node = parent.append_child(name.c_str());
            for (const auto& [key, item] : value) {
                pugi::xml_node entry = node.append_child("item");
                // Two levels down because the item element lies between: for a map at depth 0,
                // entries are at 1 and their keys and values at 2.
                WriteElement(entry, "key", key, depth + 2);
                WriteElement(entry, "value", item, depth + 2);
            }
        } else if constexpr (Sequence<T> || IsStdArray<T>::value) {
            pugi::xml_node node = parent.append_child(name.c_str());
            std::string itemName = ItemName<typename T::value_type>();
            for (const auto& item : value) WriteElement(node, itemName, item, depth + 1);
        } else {
            static_assert(sizeof(T) == 0, "no XML form for this type: declare it with ZORV_RECORD");
        }
    }

    // A field comes back by reference, without a copy. A temporary from a getter lives until the
    // WriteElement call that receives it has ended.
    template <class T, class M>
    static decltype(auto) MemberValue(const T& value, const M& member) {
        if constexpr (IsGetterMember<M>::value) return (value.*member.getter)();
        else return (value.*member.pointer);
    }

    // Converts the text of a leaf as it stands, with no trimming. An element without text arrives
    // as "", which is a valid string but a malformed boolean or number.
    template <class T>
    static void ReadScalar(std::string_view text, T& target) {
        if constexpr (std::is_same_v<T, std::string>) {
            target = std::string(text);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (text == "true" || text == "1") target = true;
            else if (text == "false" || text == "0") target = false;
            else throw XmlException("There is an error in XML document: a boolean is malformed.");
        } else if constexpr (json_detail::Integer<T>) {
            bool negative = false;
            uint64_t magnitude = 0;
            if (!ParseInteger(text, negative, magnitude)) {
                throw XmlException("There is an error in XML document: an integer is malformed.");
            }
            if (negative) {
                if (magnitude > (uint64_t{1} << 63)) throw XmlException("Value was either too large or too small.");
                // Negating 2^63 as an int64_t would overflow, so that magnitude maps straight to
                // INT64_MIN. The range of T is tested afterwards: for uint32_t "-1" is refused,
                // while "-0" gives 0 and passes.
                int64_t value = magnitude == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(magnitude);
                if (!std::in_range<T>(value)) throw XmlException("Value was either too large or too small.");
                target = static_cast<T>(value);
            } else {
                if (!std::in_range<T>(magnitude)) throw XmlException("Value was either too large or too small.");
                target = static_cast<T>(magnitude);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            target = static_cast<T>(ParseFloat(text));
        } else if constexpr (std::is_enum_v<T>) {
            auto value = ZorvEnum::Parse<T>(text, false);
            if (!value) throw XmlException("There is an error in XML document: instance validation error.");
            target = *value;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            if (!DateTime::TryParseIso(text, target)) {
                throw XmlException("There is an error in XML document: a date is malformed.");
            }
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            if (!TimeSpan::TryParse(text, target)) {
                throw XmlException("There is an error in XML document: a time span is malformed.");
            }
        }
    }

    // The reading counterpart of WriteElement, with the same depth counting. It fills the target
    // in place, so record members and array slots that the element does not mention keep the value
    // they had.
    template <class T>
    static void ReadElement(pugi::xml_node node, T& target, int depth) {
        using namespace json_detail;
        CheckDepth(depth);
        if constexpr (IsOptional<T>::value) {
            // A value already present is filled in place; only an empty wrapper gets a new one.
            if (!target) target.emplace();
            ReadElement(node, *target, depth);
        } else if constexpr (IsSharedPtr<T>::value) {
            if (!target) target = std::make_shared<typename T::element_type>();
            ReadElement(node, *target, depth);
        } else if constexpr (IsScalar<T>()) {
            ReadScalar(node.text().get(), target);
        } else if constexpr (Record<T>) {
            std::apply([&](const auto&... member) { (ReadMember(node, target, member, depth), ...); },
                       MembersOf<T>());
        } else if constexpr (Map<T>) {
            for (pugi::xml_node entry = node.child("item"); entry; entry = entry.next_sibling("item")) {
                // An entry without a key or value element uses the type's default for it, and for
                // a repeated key the last entry wins.
                typename T::key_type key{};
                typename T::mapped_type value{};
                if (pugi::xml_node keyNode = entry.child("key")) ReadElement(keyNode, key, depth + 2);
                if (pugi::xml_node valueNode = entry.child("value")) ReadElement(valueNode, value, depth + 2);
                target.insert_or_assign(std::move(key), std::move(value));
            }
        } else if constexpr (IsStdArray<T>::value) {
            size_t i = 0;
            // Elements beyond the array's size are ignored, and nodes that are not elements use up
            // no slot.
            for (pugi::xml_node item = node.first_child(); item && i < target.size(); item = item.next_sibling()) {
                if (item.type() == pugi::node_element) ReadElement(item, target[i++], depth + 1);
            }
        } else if constexpr (Sequence<T>) {
            // Types with IsJsonArray start empty. Other sequences are appended to, so a default
            // list of 1 and 2 and one read item 3 give 1, 2, 3.
            if constexpr (IsJsonArray<T>::value) target.clear();
            for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
                if (item.type() != pugi::node_element) continue;
                typename T::value_type value{};
                ReadElement(item, value, depth + 1);
                // The requires expression is not evaluated, so the value is moved only once.
                // Containers without push_back, such as std::set, take the item by insert, which
                // drops a duplicate.
                if constexpr (requires { target.push_back(std::move(value)); }) target.push_back(std::move(value));
                else target.insert(std::move(value));
            }
        }
    }

    // Getter members are written but skipped here, as they have no field to assign. Lookup is by
    // name, so the order of the children does not matter, unknown elements are ignored, and only
    // the first of several with the same name is read.
    template <class T, class M>
    static void ReadMember(pugi::xml_node node, T& target, const M& member, int depth) {
        if constexpr (!IsGetterMember<M>::value) {
            std::string name(member.name);
            if (pugi::xml_node child = node.child(name.c_str())) ReadElement(child, target.*member.pointer, depth + 1);
        }
    }
};

}  // namespace Zorv

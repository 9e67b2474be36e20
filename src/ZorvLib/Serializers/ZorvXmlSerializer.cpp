/*
 * Holds the parts of the XML serialiser that do not depend on the value's type: moving a pugixml
 * tree to and from text, and checking or converting the text of single values. Writing sends
 * strings through CheckText and floating-point values through FloatText, then the tree through
 * Save. Reading starts with Load; ParseFloat and ParseInteger then take whole texts without
 * trimming. Nothing here keeps state between calls.
 */
#include "ZorvLib/Serializers/ZorvXmlSerializer.h"

#include <charconv>
#include <sstream>

#include "ZorvLib/Core/NumberText.h"
#include "engine/text/Utf8.h"

namespace Zorv {

std::string ZorvXmlSerializer::Save(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

void ZorvXmlSerializer::Load(std::string_view text, pugi::xml_document& doc) {
    // The size is tested before the parser allocates anything. load_buffer copies the input, so
    // the text need not outlive this call.
    if (text.size() > MAX_INPUT_BYTES) throw XmlException("The XML text exceeds the size limit.");
    // Keep the doctype in the tree only to refuse it: entities that a DTD declares are never expanded.
    unsigned flags = pugi::parse_default | pugi::parse_doctype;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    if (!result) {
        throw XmlException("There is an error in XML document at offset " + std::to_string(result.offset) + ": " +
                           result.description());
    }
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype) {
            throw XmlException("For security reasons DTD is prohibited in this XML document.");
        }
    }
    if (!doc.document_element()) throw XmlException("There is an error in XML document: root element is missing.");
}

size_t ZorvXmlSerializer::Utf16Length(std::string_view text) { return engine::Utf8::Utf16Length(text); }

void ZorvXmlSerializer::CheckText(std::string_view text) {
    // With a signed char, the bytes of multi-byte UTF-8 would be negative and fail the test below.
    // A zero byte is refused too, which lets the writer pass c_str() without cutting the text.
    for (unsigned char c : text) {
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            throw XmlException("A text holds a control character, which XML cannot carry.");
        }
    }
    if (!engine::Utf8::IsValid(text)) throw XmlException("A text is not valid UTF-8.");
}

std::string ZorvXmlSerializer::FloatText(double value, bool isFloat) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // A float arrives widened to double: 0.1f comes in as 0.10000000149011612, and narrowing it
    // restores the float exactly.
    return isFloat ? NumberText::General(static_cast<float>(value), NumberCulture::Invariant())
                   : NumberText::General(value, NumberCulture::Invariant());
}

double ZorvXmlSerializer::ParseFloat(std::string_view text) {
    if (text == "NaN") return std::nan("");
    if (text == "INF") return INFINITY;
    if (text == "-INF") return -INFINITY;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters count as malformed, so "1.5x" fails although from_chars reads 1.5 from
    // it.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw XmlException("There is an error in XML document: a number is malformed.");
    }
    return value;
}

bool ZorvXmlSerializer::ParseInteger(std::string_view text, bool& negative, uint64_t& magnitude) {
    negative = !text.empty() && text.front() == '-';
    if (negative || (!text.empty() && text.front() == '+')) text.remove_prefix(1);
    // With an unsigned target from_chars accepts no sign, so "+-5" gives false. "-42" gives
    // negative = true and magnitude 42; the caller checks the range of its own type.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec == std::errc::result_out_of_range) throw XmlException("Value was either too large or too small.");
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace Zorv

/*
 * Checks that ZorvXmlSerializer turns described records into compact XML and back. ZORV_ENUM and
 * ZORV_RECORD supply the names it works with, so the small types declared here serve as samples of
 * enumerations, nested records, optional fields and lists. Input it cannot read and text it cannot
 * write both have to end in an XmlException.
 */
#include "ZorvLib/Serializers/ZorvXmlSerializer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TestScopes.h"

using foundation_test::LogRecorder;
using Zorv::XmlException;
using Zorv::ZorvXmlSerializer;

namespace xml_records {

enum class Colour { Red = 0, Blue = 1 };
// Lists the enumerators by name, since the XML holds Blue and not 1.
ZORV_ENUM(Colour, Red, Blue)

struct Point {
    int x = 0;
    int y = 0;
};
ZORV_RECORD(Point, x, y)

struct Shape {
    std::string name;
    Colour colour = Colour::Red;
    bool visible = true;
    float scale = 1;
    // Left out of the XML entirely when it has no value.
    std::optional<std::string> note;
    std::vector<Point> points;
    std::vector<int> weights;
};
ZORV_RECORD(Shape, name, colour, visible, scale, note, points, weights)

}  // namespace xml_records

using xml_records::Point;
using xml_records::Shape;

TEST(ZorvXmlSerializer, WritesNoDeclarationNoNamespacesAndNoLineBreaks) {
    // Values follow the order of the fields, and so do the elements. The ampersand must come out
    // escaped, and list items are named after their type: Point or int.
    Shape shape{"tri & co", xml_records::Colour::Blue, false, 2.5f, std::nullopt, {{1, 2}, {3, 4}}, {7}};
    std::string xml = ZorvXmlSerializer::Serialize(shape);
    EXPECT_EQ(xml,
              "<Shape><name>tri &amp; co</name><colour>Blue</colour><visible>false</visible><scale>2.5</scale>"
              "<points><Point><x>1</x><y>2</y></Point><Point><x>3</x><y>4</y></Point></points>"
              "<weights><int>7</int></weights></Shape>");
    EXPECT_EQ(ZorvXmlSerializer::Serialize(std::vector<int>{1, 2}), "<ArrayOfInt><int>1</int><int>2</int></ArrayOfInt>");
}

TEST(ZorvXmlSerializer, ReadsBackWhatItWrote) {
    Shape shape{"square", xml_records::Colour::Blue, false, 0.1f, std::string("n"), {{5, 6}}, {1, 2, 3}};
    Shape back = ZorvXmlSerializer::Deserialize<Shape>(ZorvXmlSerializer::Serialize(shape));
    EXPECT_EQ(back.name, "square");
    EXPECT_EQ(back.colour, xml_records::Colour::Blue);
    EXPECT_FALSE(back.visible);
    // Compared exactly, so the written text must carry enough digits to restore the same float.
    EXPECT_EQ(back.scale, 0.1f);
    EXPECT_EQ(back.note, "n");
    ASSERT_EQ(back.points.size(), 1u);
    EXPECT_EQ(back.points[0].y, 6);
    EXPECT_EQ(back.weights, (std::vector<int>{1, 2, 3}));
}

TEST(ZorvXmlSerializer, FailuresReachTheCaller) {
    // Each text breaks a different rule. The last two declare an entity, one with inline text and
    // one naming a file, and both documents are refused instead of being expanded.
    const char* cases[] = {
        "<Shape><name>x</name>",                                  // unterminated
        "<Point><x>1</x></Point>",                                // wrong root
        "<Shape><visible>maybe</visible></Shape>",                // bad boolean
        "<Shape><colour>Green</colour></Shape>",                  // unknown enumeration name
        "",                                                       // no root
        "<!DOCTYPE Shape [<!ENTITY a \"aaaa\">]><Shape><name>&a;</name></Shape>",
        "<!DOCTYPE Shape [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Shape><name>&x;</name></Shape>",
    };
    for (const char* xml : cases) EXPECT_THROW(ZorvXmlSerializer::Deserialize<Shape>(xml), XmlException) << xml;
    Shape bad;
    // XML 1.0 does not allow this control character even in escaped form, so writing has to fail.
    bad.name = "bell\x07";
    EXPECT_THROW(ZorvXmlSerializer::Serialize(bad), XmlException);
}

TEST(ZorvXmlSerializer, WritesDebugLinesOnlyAtTheDebugLevel) {
    Point point{1, 2};
    {
        // Confined to its own block, so this recorder is gone before the second one starts.
        LogRecorder log;
        std::string xml = ZorvXmlSerializer::Serialize(point);
        ZorvXmlSerializer::Deserialize<Point>(xml);
        EXPECT_EQ(log.Count(), 0u);
    }
    LogRecorder log;
    ZorvLog::loggingLevel = ZorvLog::LEVEL_DEBUG;
    std::string xml = ZorvXmlSerializer::Serialize(point);
    ZorvXmlSerializer::Deserialize<Point>(xml);
    auto lines = log.Texts(engine::LogLevel::Debug);
    ASSERT_EQ(lines.size(), 2u);
    // The size is the length of the XML in bytes, and the type name has its namespace joined with
    // a dot.
    EXPECT_EQ(lines[0], "[success] Xml Serializing object xml_records.Point size: " + std::to_string(xml.size()));
    EXPECT_EQ(lines[1], "Xml De Serializing object of xml_records.Point");
}

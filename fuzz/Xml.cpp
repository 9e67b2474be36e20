// The XML reader over a record of every kind of member it maps: any text reads or throws XmlException, never
// anything else, and what was read writes back.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ZorvLib/Serializers/ZorvXmlSerializer.h"

namespace fuzz_xml {

enum class Shade { Light = 0, Dark = 1 };
ZORV_ENUM(Shade, Light, Dark)

struct Cell {
    int x = 0;
    long long y = 0;
};
ZORV_RECORD(Cell, x, y)

struct Sample {
    std::string name;
    Shade shade = Shade::Light;
    bool on = false;
    float scale = 1;
    double weight = 0;
    std::optional<std::string> note;
    Zorv::DateTime when;
    Zorv::TimeSpan wait;
    std::vector<Cell> cells;
    std::vector<int> counts;
    std::map<std::string, int> named;
};
ZORV_RECORD(Sample, name, shade, on, scale, weight, note, when, wait, cells, counts, named)

}  // namespace fuzz_xml

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    const std::string_view text = fuzzsupport::Text(data, size);
    try {
        fuzz_xml::Sample sample = Zorv::ZorvXmlSerializer::Deserialize<fuzz_xml::Sample>(text);
        Zorv::ZorvXmlSerializer::Serialize(sample);
    } catch (const Zorv::XmlException&) {
        // The documented refusal.
    }
    try {
        Zorv::ZorvXmlSerializer::Deserialize<std::vector<fuzz_xml::Cell>>(text);
    } catch (const Zorv::XmlException&) {
    }
    return 0;
}

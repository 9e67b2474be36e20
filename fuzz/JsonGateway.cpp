// The JSON gateway over the records the game stores and receives: any text reads as a record, a default or a logged
// failure, and what was read writes back. The first byte picks the record.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ZorvLib/Core/EventInfo.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/WebCacher.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

namespace {

template <class T>
void ReadAndWriteBack(std::string_view text) {
    std::optional<T> read;
    if (Zorv::ZorvJsonConvert::TryDeserializeObject(text, read) && read) {
        Zorv::ZorvJsonConvert::SerializeObject(*read, "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    if (size == 0) return 0;
    const std::string_view text = fuzzsupport::Text(data + 1, size - 1);
    switch (data[0] % 6) {
        case 0: ReadAndWriteBack<Zorv::LocalAnalytics::Data>(text); break;
        case 1: ReadAndWriteBack<std::map<std::string, Zorv::EventInfo>>(text); break;
        case 2: ReadAndWriteBack<std::map<std::string, WebCacher::Response>>(text); break;
        case 3: ReadAndWriteBack<std::vector<std::string>>(text); break;
        case 4: ReadAndWriteBack<std::map<std::string, std::vector<int64_t>>>(text); break;
        default: {
            // Populating in place, as the stores do with records that already hold defaults.
            Zorv::LocalAnalytics::Data record;
            Zorv::ZorvJsonConvert::PopulateObject(text, record);
            break;
        }
    }
    return 0;
}

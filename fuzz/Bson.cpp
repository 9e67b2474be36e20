// BSON documents through the gateway's reader: any bytes read as a record or its default, never a crash.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ZorvLib/Core/EventInfo.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Serializers/ZorvSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    if (size == 0) return 0;
    const std::span<const uint8_t> bytes(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            auto record = Zorv::ZorvSerializer::Deserialize<Zorv::LocalAnalytics::Data>(bytes);
            Zorv::ZorvSerializer::Serialize(record);
            break;
        }
        case 1: Zorv::ZorvSerializer::Deserialize<std::map<std::string, Zorv::EventInfo>>(bytes); break;
        default: Zorv::ZorvSerializer::Deserialize<std::map<std::string, std::vector<std::string>>>(bytes); break;
    }
    return 0;
}

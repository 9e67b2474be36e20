// Outside text on its way to the analytics collector: a store's install referrer reads as a campaign or as none,
// and an error line of any shape goes through the redaction in one pass.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "ZorvLib/Lib/Singletons/AnalyticsRedactor.h"
#include "ZorvLib/Lib/Singletons/MeasurementProtocolClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    const std::string_view text = fuzzsupport::Text(data, size);
    const Zorv::MeasurementProtocolClient::Campaign campaign = Zorv::MeasurementProtocolClient::ParseReferrer(text);
    for (const std::string* value : {&campaign.source, &campaign.medium, &campaign.name, &campaign.content}) {
        if (value->size() > Zorv::MeasurementProtocolClient::MAX_CAMPAIGN_VALUE) std::abort();
    }
    (void)Zorv::AnalyticsRedactor::Redact(text);
    return 0;
}

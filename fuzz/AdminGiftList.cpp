// The remote configuration's admin-gift list as it arrives: any text reads as a configuration or a logged
// failure, and every gift read prints and is judged well formed or refused.
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "Marrowby/ConfigDownloader.h"
#include "ZorvLib/Lib/AdminGift/AdminGiftChecker.h"
#include "ZorvLib/Serializers/ZorvJsonConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    std::optional<Zorv::ConfigDownloader::Config> config;
    if (!Zorv::ZorvJsonConvert::TryDeserializeObject(fuzzsupport::Text(data, size), config) || !config) return 0;
    if (!config->toAward) return 0;
    for (const Zorv::AdminGift& gift : *config->toAward) {
        (void)gift.ToString();
        (void)AdminGiftChecker::IsWellFormed(gift);
    }
    return 0;
}

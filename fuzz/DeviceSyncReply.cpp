// The device-sync reply as it arrives from the backend: any text reads as a reply or a logged failure; a carried
// configuration reads onto the defaults and is put back in range; everything read prints again.
#include <string>

#include "DravikAPI/API/Model/GetUserResponse.h"
#include "FuzzSupport.h"
#include "Marrowby/ConfigDownloader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    const std::string_view text = fuzzsupport::Text(data, size);
    Zorv::Dravik::API::GetUserResponse response;
    response.FromJson(text);
    (void)response.IsSuccess();
    if (response.GameConfig) {
        Zorv::ConfigDownloader::Sanitize(*response.GameConfig);
        (void)response.GameConfig->ToString();
        if (response.GameConfig->setting) (void)response.GameConfig->setting->ToString();
        (void)response.GameConfig->GetAdPrecisionVal("us");
    }
    (void)response.ToJson();
    if (auto config = Zorv::ConfigDownloader::Read(text)) (void)config->ToString();
    return 0;
}

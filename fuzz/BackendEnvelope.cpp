// The backend's reply envelope and the sealed token text: any reply reads as an envelope (or a logged failure)
// and any sealed text decrypts to a text or to the caller's default, whatever its Base64, length or padding.
#include <string>

#include "DravikAPI/API/Model/RegisterDeviceResponse.h"
#include "DravikAPI/API/Utilities/DravikCrypter.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    const std::string_view text = fuzzsupport::Text(data, size);
    Zorv::Dravik::API::RegisterDeviceResponse response;
    response.FromJson(text);
    (void)response.IsSuccess();
    if (response.Data) (void)response.Data->ToJson(Zorv::Formatting::None);
    (void)Zorv::Dravik::API::DravikCrypter::Decrypt(text, "");
    return 0;
}

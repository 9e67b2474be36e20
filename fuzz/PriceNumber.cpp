// Price texts of the store and number texts: amounts, the crossed-out former price, version digits, addresses.
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Core/ZorvUri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    if (size < sizeof(float)) return 0;
    float multi = 0;
    std::memcpy(&multi, data, sizeof multi);
    const std::string_view text = fuzzsupport::Text(data + sizeof multi, size - sizeof multi);
    Zorv::ZorvStringLib::getCurrencyString(text);
    Zorv::ZorvStringLib::GetNewPrice(text, multi);
    Zorv::ZorvStringLib::GetNumber(text);
    Zorv::ZorvStringLib::RemoveParams(text);
    Zorv::ZorvStringLib::ConvertToISO3Country(text);
    Zorv::ZorvUri::TryParse(text);
    return 0;
}

// Downloaded pictures and their cache names: any bytes decode into a picture within the limits or are refused, and
// any address gives a cache file name that stays one plain name inside the cache folder (or none).
#include <string>

#include "FuzzSupport.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    if (size == 0) return 0;
    const std::string_view rest = fuzzsupport::Text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        int width = 0, height = 0;
        Zorv::Texture2D::ReadPngSize(rest, width, height);
        const auto format = data[0] % 4 == 0 ? Zorv::Texture2D::Format::RGBA32 : Zorv::Texture2D::Format::RGB24;
        Zorv::Texture2D texture(2, 2, format);
        if (texture.LoadImage(rest) && (texture.width() > Zorv::Texture2D::MAX_SIDE || texture.height() < 1)) {
            __builtin_trap();
        }
        return 0;
    }
    const std::string name = Zorv::DownloadImage::GetCleanedUrl(std::string(rest));
    // A cache name that could leave its folder is the fault this guards against.
    if (name == "." || name == ".." || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos) {
        __builtin_trap();
    }
    return 0;
}

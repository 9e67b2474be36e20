// The app-version table as it is downloaded: any text gives a row or none, never a crash, and every version text
// it holds compares or is refused.
#include <string>

#include "FuzzSupport.h"
#include "Marrowby/AppVersionReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    const std::string_view text = fuzzsupport::Text(data, size);
    if (auto info = AppVersionReader::ParseAppVersionCsv(text)) {
        const std::string minimum = info->MinimumVersionRequired.value_or("");
        const std::string latest = info->LatestGameVersion.value_or("");
        (void)AppVersionReader::IsLessThan(minimum, latest);
        (void)AppVersionReader::IsLessThan(latest, minimum);
    }
    // The text itself as a version against a fixed one, both ways.
    const std::string version(text.substr(0, 64));
    (void)AppVersionReader::IsLessThan(version, "1.2.0");
    (void)AppVersionReader::IsLessThan("1.2", version);
    return 0;
}

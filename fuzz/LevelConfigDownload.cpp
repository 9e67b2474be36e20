// A downloaded level-configuration table, judged against the packaged one as the downloader judges it.
#include <string>

#include "FuzzSupport.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietStart();
    static const FileData packaged = MyUtilities::ParseFile("MapData/config_level_config", 7);
    const FileData downloaded = MyUtilities::ParseFileData(fuzzsupport::Text(data, size), 7);
    std::string reason;
    LevelsConfigDownloader::IsUsableTable(downloaded, packaged, reason);
    return 0;
}

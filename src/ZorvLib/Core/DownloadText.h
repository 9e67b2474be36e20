#pragma once
// Downloads a text file by url and hands its content to a handler in a later frame. One request per call: no
// retry, no cache. A failed request never reaches the handler (an error page must not be taken for the file); it
// is logged, with the url's query removed, while the device is reachable.
#include <functional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Steps.h"

namespace Zorv {

class DownloadText : public ZorvSingleton<DownloadText> {
public:
    using Handler = std::function<void(const std::string& text)>;

    DownloadText() = default;

    /// Downloads `url` (with the daily "dtDay=" stamp when `dailyRefresh`) and hands the text to `onSuccessCb`.
    void Download(const std::string& url, Handler onSuccessCb, bool dailyRefresh);
    /// The download, spread over frames.
    engine::Steps DownloadTextInternal(std::string url, Handler callback);
};

}  // namespace Zorv

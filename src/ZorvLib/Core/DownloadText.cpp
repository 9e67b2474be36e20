/*
 * Fetches a text in a sequence that Download starts and that suspends until the request is done.
 * The handler is called only on success, so a caller gets no signal for an empty url or a failed
 * request.
 */
#include "ZorvLib/Core/DownloadText.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Core/ZorvWebRequest.h"

namespace Zorv {

void DownloadText::Download(const std::string& url, Handler onSuccessCb, bool dailyRefresh) {
    if (url.empty()) {
        ZorvLog::Error("DownloadText. Download: url is empty");
        return;
    }
    std::string requestUrl = dailyRefresh ? ZorvStringLib::RandomizeDaily(url) : url;
    StartSteps(DownloadTextInternal(std::move(requestUrl), std::move(onSuccessCb)));
}

// Both arguments are taken by value because the sequence outlives the Download call that started
// it.
engine::Steps DownloadText::DownloadTextInternal(std::string url, Handler callback) {
    ZorvLog::Dbg("Downloading text file  at: " + engine::Http::RedactUrl(url));
    ZorvWebRequest request = ZorvWebRequest::Get(url);
    co_await request.Done();
    const engine::HttpReply& reply = request.reply();
    if (!reply.success) {
        if (ZorvReachability::IsReachable()) {
            ZorvLog::Error(engine::Http::RedactUrl(url) + " Failed to download text: " + reply.error);
        }
    } else if (callback) {
        callback(reply.body);
    }
    request.Dispose();
}

}  // namespace Zorv

#pragma once
// One HTTP exchange on a libcurl easy handle: builds the handle from a request definition, collects the response
// within its size limit, and turns curl's outcome into an HttpReply. The owner adds the handle to its multi handle.
// libcurl keeps pointers into this object, so it never moves once prepared.
#include <curl/curl.h>

#include <string>

#include "engine/net/HttpOptions.h"
#include "engine/net/HttpReply.h"

namespace engine {

class HttpTransfer {
public:
    enum class Method { Get, Post, Head };

    struct Def {
        Method method = Method::Get;
        std::string url;
        std::string body;         ///< Post only
        std::string contentType;  ///< Post only; a "Content-Type" in options.headers wins
        HttpOptions options;
    };

    explicit HttpTransfer(Def def);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Creates and configures the easy handle. On failure answers false with the reason in `error`.
    bool Prepare(std::string& error);
    CURL* Handle() const { return easy_; }
    /// The reply, once curl reports the exchange finished with `result`.
    HttpReply Finish(CURLcode result);

    static const char* MethodName(Method method);
    /// See Http::SetCaBundle.
    static void SetCaBundle(std::string pemPath);

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    Def def_;
    CURL* easy_ = nullptr;
    curl_slist* requestHeaders_ = nullptr;
    HttpReply reply_;
    bool tooLarge_ = false;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine

#pragma once
// Pictures by url for the screens, from a memory cache (for the run), a file cache (one PNG per url in the folder
// "img" of the private data folder, fresh for 120 hours) or the network. A handler may be called more than once for
// one request: an old cached copy first, then the downloaded picture (see Download). Downloads follow one another:
// a request waits up to 10 s of game time for the one in flight. Main thread only.
//
// Cache file names are the url's host, port and path escaped into one file name (long ones shortened with a hash),
// so that two urls that differ only in their query share a file and no url can name a file outside "img".
// Pictures are PNGs within Texture2D's limits; anything else counts as invalid.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Steps.h"

namespace Zorv {

class DownloadImage : public ZorvSingleton<DownloadImage> {
public:
    using TexturePtr = std::shared_ptr<Texture2D>;
    /// Receives a picture, or null for nothing.
    using Handler = std::function<void(TexturePtr)>;

    static constexpr const char* FOLDER_NAME = "img";
    static constexpr int MAX_CACHE_HOURS = 120;
    static constexpr int MAX_DAYS = 15;
    static constexpr Texture2D::Format FORMAT = Texture2D::Format::RGBA4444;
    static constexpr float MAX_WAIT_SEC = 10.0f;
    /// Plain store: device-local time of the last wipe of the folder.
    static constexpr const char* LAST_CLEAN_KEY = "LastClean";
    /// Longest cache file name; longer names keep their start and end in a SHA-256 of the whole.
    static constexpr size_t MAX_FILE_NAME_LENGTH = 160;

    /// Url exactly as the caller passed it, to the texture the map owns.
    std::map<std::string, TexturePtr> memCache;
    /// The private data folder followed by "/img/"; computed on first use.
    std::string prefixPath;
    /// A request of this manager is in flight.
    static inline bool isDownloading = false;

    DownloadImage() = default;

    /// Nothing; calling it brings the manager into being.
    void Initialize() {}
    /// Hands the picture for `url` to `downloaded`, from memory, file or network. `memory` keeps a picture read
    /// from a file or downloaded in the memory cache.
    void Download(const std::string& url, Handler downloaded, bool memory);
    /// As Download, but `downloaded` only receives pictures that pass IsValidTex2D.
    void DownloadValid(const std::string& url, Handler downloaded, bool memory);
    /// Present, not destroyed, and more than 31 pixels wide.
    static bool IsValidTex2D(const TexturePtr& tex2D);
    /// Deletes the cache folder and records the time under "LastClean".
    void Clear();
    /// The cache file name of `url`; empty (logged) when it gives none.
    static std::string GetCleanedUrl(const std::string& url);
    /// prefixPath followed by GetCleanedUrl(url); empty when there is no data folder or no name.
    std::string GetPersistentFilePath(const std::string& url);
    /// Hands over a cached picture if there is one; answers whether no download is needed.
    bool TryReadFromCache(const std::string& url, const Handler& downloaded, bool memory);
    /// Keeps `downloadedTexture` for `url`, destroying the texture it replaces.
    void AddToMemory(const std::string& url, TexturePtr downloadedTexture);
    /// The download, spread over frames.
    engine::Steps DownloadImageInternal(std::string url, Handler downloaded, bool memory);

protected:
    /// The wipe test and the folder check, once per run.
    void Start() override;

private:
    static std::string CacheFolder();
};

}  // namespace Zorv

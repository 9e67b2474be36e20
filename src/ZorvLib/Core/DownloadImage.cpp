/*
 * Serves pictures by url, trying memory first, then the file cache, then the network. Download
 * asks TryReadFromCache and, when that answers false, starts DownloadImageInternal, which waits
 * its turn, looks in the caches again, fetches the picture, stores it and hands it over. Memory
 * entries are keyed by the url as passed, while files are named by GetCleanedUrl, so the two
 * caches can disagree on whether two urls are the same. Start runs the periodic wipe before it
 * makes sure the folder exists. All requests share isDownloading, which keeps them in turn.
 */
#include "ZorvLib/Core/DownloadImage.h"

#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Core/ZorvReachability.h"
#include "ZorvLib/Core/ZorvUri.h"
#include "ZorvLib/Core/ZorvWebRequest.h"
#include "engine/app/App.h"
#include "engine/core/Time.h"

namespace Zorv {
namespace {

namespace fs = std::filesystem;

// Of a shortened file name: this much of its start and its end stay readable around the hash.
constexpr size_t KEPT_NAME_START = 64;
constexpr size_t KEPT_NAME_END = 24;

bool EscapedByte(unsigned char c) {
    // Covers control bytes, DEL and the bytes of multi-byte UTF-8 characters. A space is not
    // caught here because UrlEscape handles it first.
    if (c < 0x20 || c > 0x7e) return true;
    switch (c) {
        case '@': case '&': case ';': case ':': case '<': case '=': case '>': case '?': case '"': case '\'':
        case '/': case '\\': case '!': case '#': case '%': case '+': case '$': case ',': case '{': case '}':
        case '|': case '^': case '[': case ']': case '`':
            return true;
        default:
            return false;
    }
}

// Example: "host:80/a b.png" becomes "host%3a80%2fa+b.png". A literal "+" becomes "%2b", so it
// cannot be confused with an escaped space.
std::string UrlEscape(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c == ' ') {
            out.push_back('+');
        } else if (EscapedByte(c)) {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 0xf]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// Gives 64 lowercase hex digits, or an empty string when the digest call fails.
std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0xf]);
    }
    return out;
}

bool ReadWholeFile(const fs::path& path, std::string& out, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The size is tested before reading, so an oversized file is never loaded into memory.
    if (size > Texture2D::MAX_PNG_BYTES) {
        error = "the file is larger than " + std::to_string(Texture2D::MAX_PNG_BYTES) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the file";
        return false;
    }
    return true;
}

// A picture's age is measured on the device's UTC clock (which tests and the tester tools move).
double AgeInHours(const fs::path& path) {
    // This form of last_write_time throws on failure; TryReadFromCache catches that and answers
    // false.
    auto written = std::chrono::file_clock::to_sys(fs::last_write_time(path));
    auto writtenUtc = DateTime::FromSystemClock(std::chrono::time_point_cast<std::chrono::system_clock::duration>(written),
                                                DateTimeKind::Utc);
    return (DateTime::UtcNow() - writtenUtc).TotalHours();
}

}  // namespace

// Empty when there is no data folder. Callers must test for that, or they would work on a path at
// the file system root.
std::string DownloadImage::CacheFolder() {
    const fs::path& data = engine::App::DataDir();
    if (data.empty()) return {};
    return data.string() + "/" + FOLDER_NAME;
}

void DownloadImage::Start() {
    std::string folder = CacheFolder();
    if (folder.empty()) return;
    DateTime now = DateTime::Now();
    // The first run starts the clock of the wipe; without it a fresh install would never be wiped.
    if (!ZorvPlayerPrefs::HasKey(LAST_CLEAN_KEY)) ZorvPlayerPrefs::SetDate(LAST_CLEAN_KEY, now);
    DateTime lastClean = ZorvPlayerPrefs::GetDate(LAST_CLEAN_KEY, now);
    // The comparison is strict and uses fractional days: exactly 15 days keeps the folder, 15.5
    // wipes it. It has to precede the folder check, which recreates what Clear removed.
    if ((now - lastClean).TotalDays() > MAX_DAYS) Clear();
    std::error_code ec;
    if (!fs::exists(folder, ec)) fs::create_directories(folder, ec);
    if (ec) ZorvLog::Warn("Error when image caching: " + ec.message());
}

// Only files go; memCache is left alone, so pictures already held in memory are still served after
// a wipe.
void DownloadImage::Clear() {
    std::string folder = CacheFolder();
    std::error_code ec;
    if (!folder.empty() && fs::exists(folder, ec)) {
        ZorvLog::Warn("Deleting: " + folder);
        fs::remove_all(folder, ec);
        if (ec) ZorvLog::Warn("Error when image caching: " + ec.message());
    }
    ZorvPlayerPrefs::SetDate(LAST_CLEAN_KEY, DateTime::Now());
}

bool DownloadImage::IsValidTex2D(const TexturePtr& tex2D) {
    // A width of 31 fails and 32 passes; the height is not tested.
    return tex2D != nullptr && !tex2D->IsDestroyed() && tex2D->width() > 31;
}

std::string DownloadImage::GetCleanedUrl(const std::string& url) {
    std::string error;
    std::string joined;
    if (auto uri = ZorvUri::TryParse(url, &error)) {
        joined = uri->Authority() + uri->AbsolutePath();
    } else {
        ZorvLog::Error("Invalid Url: " + error);
        // An address that cannot be parsed is used whole, so here a query does become part of the
        // name.
        joined = url;
    }
    // Escaping turns every "/" and "\" into %2f and %5c, so the name is one plain file inside the folder.
    std::string name = UrlEscape(joined);
    // UrlEscape leaves dots alone, and these two names would mean the folder itself or its parent.
    if (name.empty() || name == "." || name == "..") {
        ZorvLog::Error("Invalid Url: the address gives no cache file name");
        return {};
    }
    // The shortened form has 64 + 1 + 64 + 1 + 24 = 154 characters, within the limit of 160. The
    // hash covers the whole escaped name, so long names that differ only in the middle still get
    // different files.
    if (name.size() > MAX_FILE_NAME_LENGTH) {
        name = name.substr(0, KEPT_NAME_START) + "-" + Sha256Hex(name) + "-" +
               name.substr(name.size() - KEPT_NAME_END);
    }
    return name;
}

std::string DownloadImage::GetPersistentFilePath(const std::string& url) {
    if (prefixPath.empty()) {
        std::string folder = CacheFolder();
        // The missing folder is not remembered: prefixPath stays empty and the next call asks
        // again.
        if (folder.empty()) return {};
        prefixPath = folder + "/";
    }
    std::string name = GetCleanedUrl(url);
    if (name.empty()) return {};
    return prefixPath + name;
}

bool DownloadImage::TryReadFromCache(const std::string& url, const Handler& downloaded, bool memory) {
    // A memory hit has no age limit. An entry that was destroyed elsewhere fails the validity test
    // and falls through to the file.
    if (auto it = memCache.find(url); it != memCache.end() && IsValidTex2D(it->second)) {
        TexturePtr cached = it->second;
        try {
            downloaded(cached);
        } catch (const std::exception& e) {
            // An exception from the handler is only logged. The answer stays true, since the
            // picture was found and a download would not help.
            ZorvLog::Warn(std::string("Error when image caching: ") + e.what());
        }
        return true;
    }
    try {
        std::string path = GetPersistentFilePath(url);
        std::error_code ec;
        if (path.empty() || !fs::is_regular_file(path, ec)) return false;
        std::string bytes;
        std::string error;
        if (!ReadWholeFile(path, bytes, error)) {
            ZorvLog::Warn("Error when image caching: " + error);
            return false;
        }
        auto texture = std::make_shared<Texture2D>(2, 2, FORMAT);
        if (!texture->LoadImage(bytes, &error)) {
            ZorvLog::Warn("Error when image caching: " + error);
            return false;
        }
        if (!IsValidTex2D(texture)) return false;
        if (memory) AddToMemory(url, texture);
        downloaded(texture);
        // The age decides only the answer, after the picture has been handed over. A file 50 hours
        // old gives true; one 130 hours old is shown too but gives false, so Download goes on to
        // start the sequence.
        return AgeInHours(path) < MAX_CACHE_HOURS;
    } catch (const std::exception& e) {
        ZorvLog::Warn(std::string("Error when image caching: ") + e.what());
    }
    return false;
}

void DownloadImage::AddToMemory(const std::string& url, TexturePtr downloadedTexture) {
    if (auto it = memCache.find(url); it != memCache.end()) {
        // Storing the same texture again must not destroy it, or the map would hold a dead
        // picture.
        if (it->second && it->second != downloadedTexture) it->second->Destroy();
        // The old entry has to go first, because emplace leaves an existing key unchanged.
        memCache.erase(it);
    }
    memCache.emplace(url, std::move(downloadedTexture));
}

void DownloadImage::Download(const std::string& url, Handler downloaded, bool memory) {
    if (!downloaded || url.empty()) {
        ZorvLog::Error("DownloadImageInternal- Download: url is empty");
        // An empty url is answered with null, so a caller waiting for its handler still hears
        // back.
        if (downloaded) downloaded(nullptr);
        return;
    }
    // On a cache hit the handler runs inside this call, before Download returns, so callers must
    // have their state ready beforehand.
    if (TryReadFromCache(url, downloaded, memory)) return;
    StartSteps(DownloadImageInternal(url, std::move(downloaded), memory));
}

void DownloadImage::DownloadValid(const std::string& url, Handler downloaded, bool memory) {
    if (!downloaded) {
        // Passes the missing handler on so that Download logs it; wrapped in the lambda below it
        // would look present.
        Download(url, nullptr, memory);
        return;
    }
    // A null result is dropped without a log line here, so after a failed download the caller's
    // handler is not called at all.
    Download(
        url,
        [url, downloaded](TexturePtr texture) {
            if (IsValidTex2D(texture)) {
                downloaded(std::move(texture));
            } else if (texture) {
                texture->Destroy();
                ZorvLog::Warn("Invalid photo downloaded: " + engine::Http::RedactUrl(url));
            }
        },
        memory);
}

// The url and handler are taken by value because the sequence outlives the call that started it.
engine::Steps DownloadImage::DownloadImageInternal(std::string url, Handler downloaded, bool memory) {
    ZorvLog::Dbg("Downloading image file  at: " + engine::Http::RedactUrl(url));
    const double started = engine::Time::timeAsDouble();
    while (isDownloading && engine::Time::timeAsDouble() - started < MAX_WAIT_SEC) co_await engine::NextFrame{};

    // Another download of the same url may have filled a cache meanwhile.
    if (TryReadFromCache(url, downloaded, memory)) co_return;

    // Cleared when the request completes, and also when this sequence is stopped while waiting for it.
    struct DownloadingFlag {
        DownloadingFlag() { isDownloading = true; }
        ~DownloadingFlag() { Release(); }
        // Releases at most once. Without held, the destructor could clear the flag of another
        // download that began after the early release.
        void Release() {
            if (held) isDownloading = false;
            held = false;
        }
        bool held = true;
    } flag;
    engine::HttpOptions options;
    // The same byte limit that ReadWholeFile applies to cached files.
    options.maxBodyBytes = Texture2D::MAX_PNG_BYTES;
    ZorvWebRequest request = ZorvWebRequest::Get(url, options);
    co_await request.Done();
    // Released before the handler runs, so a download requested from inside the handler need not
    // wait for this one.
    flag.Release();

    const engine::HttpReply& reply = request.reply();
    // Failures while the device is offline are expected and not logged; the handler still gets
    // null below.
    if (!reply.success && ZorvReachability::IsReachable()) {
        ZorvLog::Error(engine::Http::RedactUrl(url) + " Failed to download image: " + reply.error);
    }
    TexturePtr texture;
    if (reply.success) {
        // A fresh picture is decoded as RGBA32, while one read back from a file uses FORMAT
        // (RGBA4444).
        texture = std::make_shared<Texture2D>(2, 2, Texture2D::Format::RGBA32);
        std::string error;
        if (!texture->LoadImage(reply.body, &error)) {
            ZorvLog::Warn("Invalid image downloaded: " + engine::Http::RedactUrl(url) + ": " + error);
        }
    }
    if (IsValidTex2D(texture)) {
        if (memory) AddToMemory(url, texture);
        std::string path = GetPersistentFilePath(url);
        if (!path.empty()) {
            // After a wipe in this run the folder is gone; the cache works again at once instead of next run.
            std::error_code ec;
            fs::create_directories(fs::path(path).parent_path(), ec);
            std::string error;
            if (ec) {
                ZorvLog::Warn("Error when image caching: " + ec.message());
            } else if (!texture->SavePng(path, &error)) {
                // A failed save costs only the file cache; the picture is still delivered.
                ZorvLog::Warn("Error when image caching: " + error);
            }
        }
        downloaded(texture);
    } else {
        downloaded(nullptr);
    }
    // Comes after the last use of reply, which was obtained from this request.
    request.Dispose();
}

}  // namespace Zorv

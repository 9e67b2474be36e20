#include "editor/TestLevelsCloudConfig.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "ZorvLib/Core/DateTime.h"
#include "editor/EditorScripts.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

constexpr std::array<std::pair<TestLevelsCloudConfig::TestStatus, const char*>, 3> STATUS_NAMES{{
    {TestLevelsCloudConfig::TestStatus::TEST_BEFORE_UPLOAD, "TEST_BEFORE_UPLOAD"},
    {TestLevelsCloudConfig::TestStatus::TEST_AFTER_UPLOAD, "TEST_AFTER_UPLOAD"},
    {TestLevelsCloudConfig::TestStatus::READY_TO_RELEASE, "READY_TO_RELEASE"},
}};
constexpr std::array<std::pair<TestLevelsCloudConfig::GameName, const char*>, 4> GAME_NAMES{{
    {TestLevelsCloudConfig::GameName::Tindlewick, "Tindlewick"},
    {TestLevelsCloudConfig::GameName::Marrowby, "Marrowby"},
    {TestLevelsCloudConfig::GameName::Quenford, "Quenford"},
    {TestLevelsCloudConfig::GameName::Ostrelle, "Ostrelle"},
}};

// Null only while the app quits.
LevelsConfigDownloader* Downloader() { return LevelsConfigDownloader::Instance(); }

// The whole file, or none with the file system's reason.
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string& reason) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        reason = ec ? ec.message() : std::string(std::strerror(ENOENT));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        reason = "read error";
        return std::nullopt;
    }
    return text.str();
}

}  // namespace

const char* TestLevelsCloudConfig::Name(TestStatus value) {
    for (const auto& [v, name] : STATUS_NAMES) {
        if (v == value) return name;
    }
    return "";
}

const char* TestLevelsCloudConfig::Name(GameName value) {
    for (const auto& [v, name] : GAME_NAMES) {
        if (v == value) return name;
    }
    return "";
}

std::optional<TestLevelsCloudConfig::TestStatus> TestLevelsCloudConfig::ParseStatus(std::string_view text) {
    for (const auto& [v, name] : STATUS_NAMES) {
        if (text == name) return v;
    }
    return std::nullopt;
}

std::optional<TestLevelsCloudConfig::GameName> TestLevelsCloudConfig::ParseGame(std::string_view text) {
    for (const auto& [v, name] : GAME_NAMES) {
        if (text == name) return v;
    }
    return std::nullopt;
}

void TestLevelsCloudConfig::Start() {
    LevelsConfigDownloader* downloader = Downloader();
    if (downloader == nullptr) return;
    switch (status) {
        case TestStatus::TEST_BEFORE_UPLOAD:
            downloader->CanLoadFromCloud = false;
            // The tables may have been read before this start: read them again, so the packaged one is in force.
            if (GlobalData::DataLoaded) GlobalData::LoadLevelData(true);
            break;
        case TestStatus::TEST_AFTER_UPLOAD:
            downloader->CanLoadFromCloud = true;
            downloader->DownloadNow();
            break;
        case TestStatus::READY_TO_RELEASE:
            downloader->CanLoadFromCloud = true;
            break;
    }
}

std::string TestLevelsCloudConfig::url() const {
    const LevelsConfigDownloader* downloader = Downloader();
    return downloader != nullptr ? downloader->PATH : std::string();
}

void TestLevelsCloudConfig::DownloadNow() {
    if (LevelsConfigDownloader* downloader = Downloader()) downloader->DownloadNow();
}

void TestLevelsCloudConfig::TestLocalNow() {
    LevelsConfigDownloader* downloader = Downloader();
    if (downloader == nullptr) return;
    downloader->CanLoadFromCloud = false;
    GlobalData::LoadLevelData(true);
    downloader->CanLoadFromCloud = true;
}

std::string TestLevelsCloudConfig::LoadFromResources() const {
    return engine::Resources::LoadText(LevelsConfigDownloader::RESOURCE_PATH).value_or(std::string());
}

std::filesystem::path TestLevelsCloudConfig::GetFilePath() const {
    const std::string address = url();
    if (address.empty()) {
        engine::Log::Error("TestLevelsCloudConfig: no cloud base is configured, so the table has no mirror path");
        return {};
    }
    if (localFilePath.empty()) {
        engine::Log::Error("TestLevelsCloudConfig: no mirror folder is configured");
        return {};
    }
    const size_t scheme = address.find("://");
    const size_t pathStart = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    std::filesystem::path below;
    if (pathStart != std::string::npos) {
        std::string_view rest(address);
        rest = rest.substr(pathStart + 1);
        rest = rest.substr(0, rest.find_first_of("?#"));
        size_t begin = 0;
        while (begin <= rest.size()) {
            size_t end = rest.find('/', begin);
            if (end == std::string_view::npos) end = rest.size();
            const std::string_view segment = rest.substr(begin, end - begin);
            if (segment == ".." || segment.find('\\') != std::string_view::npos) {
                engine::Log::Error("TestLevelsCloudConfig: the table's address climbs out of the mirror: " +
                                   engine::Log::Escape(address));
                return {};
            }
            if (!segment.empty() && segment != ".") below /= std::string(segment);
            begin = end + 1;
        }
    }
    return localFilePath / below;
}

bool TestLevelsCloudConfig::CopyToS3() {
    engine::Log::Warning("-----COPYING-----");
    const auto finish = [](bool ok) {
        engine::Log::Warning("----------");
        return ok;
    };
    const std::filesystem::path path = GetFilePath();
    if (path.empty()) return finish(false);
    const std::string content = LoadFromResources();
    if (content.empty()) {
        engine::Log::Error("TestLevelsCloudConfig: the packaged table is missing or empty; the mirror is left alone");
        return finish(false);
    }
    std::string reason;
    const std::optional<std::string> local = ReadWhole(path, reason);
    if (!local) {
        engine::Log::Error("TestLevelsCloudConfig: cannot read the mirror's table " + path.string() + ": " + reason);
        return finish(false);
    }
    if (*local == content) {
        engine::Log::Warning("Local files are same. No need to copy: " + path.string());
        return finish(true);
    }
    const std::string stamp = Zorv::DateTime::Now().ToString(BACKUP_STAMP);
    const std::string backup = path.string() + "- " + stamp;
    engine::Log::Warning("Backing original file to : " + backup);
    std::error_code ec;
    std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        engine::Log::Error("TestLevelsCloudConfig: cannot back up " + path.string() + ": " + ec.message() +
                           "; nothing was copied");
        return finish(false);
    }
    engine::Log::Warning("Copying to : " + path.string());
    std::filesystem::path temp = path;
    temp += ".copy-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) {
            std::filesystem::remove(temp, ec);
            engine::Log::Error("TestLevelsCloudConfig: cannot write " + temp.string() + "; the mirror is unchanged");
            return finish(false);
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        engine::Log::Error("TestLevelsCloudConfig: cannot replace " + path.string() + ": " + ec.message());
        return finish(false);
    }
    return finish(true);
}

bool TestLevelsCloudConfig::SyncRef() {
    return EditorScripts::Run(scriptsFolder, SYNC_SCRIPT, {Name(currentGame)});
}

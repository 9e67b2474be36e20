// plinkory-level-sheet: releases a new level table.
//
//   plinkory-level-sheet [--settings FILE] [--cloud-base URL] [--mirror DIR] [--scripts DIR] [--game NAME]
//                        [--data-dir DIR] [--assets DIR] COMMAND
//
//   status    the table's cloud address, its path in the local mirror (and whether it equals the packaged one),
//             and, with --data-dir, which table a game on that data folder plays
//   download  fetches the cloud table now into the store of --data-dir ("TestCloudnow"): a game started on that
//             folder then plays it when its version is above the packaged one
//   copy      copies the packaged table into the mirror, the old file kept as "PATH- yyMMddHHmmss" ("CopyS3Local")
//   sync      runs SyncRef.sh from the scripts folder with the game's name ("SyncLocalToCloud")
//
// To play against the packaged table or the uploaded one, start the tester build with --level-table
// TEST_BEFORE_UPLOAD or TEST_AFTER_UPLOAD: its four buttons (TestCloudnow, TestLocalNow, CopyS3Local,
// SyncLocalToCloud) stay over the game.
//
// The cloud base, the mirror and the scripts folder come from the settings file ("cloudBase", "mirrorFolder",
// "scriptsFolder", "game"; see tools/editor/EditorSettings.h) or the flags; the cloud base defaults to the game's
// own download base. Bad arguments: one line on stderr and exit code 2; a command that fails: exit code 1.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Orbline/Scripts/Utilities/LevelsConfigDownloader.h"
#include "Orbline/Scripts/Utilities/MyUtilities.h"
#include "Scripts/TesterTool/TesterBuild.h"
#include "ZorvLib/Core/ZorvEngineClock.h"
#include "editor/EditorArgs.h"
#include "editor/EditorSettings.h"
#include "editor/TestLevelsCloudConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/testing/Host.h"

namespace {

// Frames of 1/60 s a download may take: a minute.
constexpr int DOWNLOAD_FRAMES = 60 * 60;

int Fail(const std::string& message) {
    std::fprintf(stderr, "plinkory-level-sheet: %s\n", message.c_str());
    return 2;
}

int Status(TestLevelsCloudConfig& sheet, bool hasDataDir) {
    LevelsConfigDownloader* downloader = LevelsConfigDownloader::Instance();
    const FileData packaged = downloader->GetRawDataLocal();
    std::printf("cloud address   %s\n", sheet.url().empty() ? "(no cloud base)" : sheet.url().c_str());
    std::printf("packaged table  version %d, %d rows\n", packaged.Version, packaged.Data.Rows());
    if (!sheet.url().empty() && !sheet.localFilePath.empty()) {
        const std::filesystem::path path = sheet.GetFilePath();
        std::error_code ec;
        if (!path.empty() && std::filesystem::exists(path, ec)) {
            std::ifstream in(path, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const FileData mirror = MyUtilities::ParseFileData(text, LevelsConfigDownloader::COLUMNS);
            std::printf("mirror table    %s: version %d, %d rows, %s\n", path.string().c_str(), mirror.Version,
                        mirror.Data.Rows(),
                        text == sheet.LoadFromResources() ? "the same as the packaged one" : "not the packaged one");
        } else {
            std::printf("mirror table    %s: missing\n", path.string().c_str());
        }
    }
    if (hasDataDir) {
        const std::string stored = engine::ObscuredPrefs::GetString(LevelsConfigDownloader::PP_KEY);
        if (stored.empty()) {
            std::printf("data folder     no downloaded table: the game plays the packaged one\n");
        } else {
            const FileData cloud = MyUtilities::ParseFileData(stored, LevelsConfigDownloader::COLUMNS);
            std::printf("data folder     downloaded table version %d: the game plays the %s one\n", cloud.Version,
                        cloud.Version > packaged.Version ? "downloaded" : "packaged");
        }
    }
    return 0;
}

int Download(engine::testing::Host& host, TestLevelsCloudConfig& sheet) {
    if (sheet.url().empty()) return Fail("download needs a cloud base (--cloud-base or \"cloudBase\")");
    LevelsConfigDownloader* downloader = LevelsConfigDownloader::Instance();
    // The downloader reports a failed or unusable download only in the log.
    int errors = 0;
    const int listener = engine::Log::AddListener([&errors](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Error) ++errors;
    });
    sheet.DownloadNow();
    host.StepUntil([&] { return !downloader->IsDownloading(); }, DOWNLOAD_FRAMES);
    engine::Log::RemoveListener(listener);
    if (downloader->IsDownloading()) {
        std::fprintf(stderr, "plinkory-level-sheet: the download did not end within a minute\n");
        return 1;
    }
    const std::string after = engine::ObscuredPrefs::GetString(LevelsConfigDownloader::PP_KEY);
    if (errors > 0 || after.empty()) return 1;
    std::printf("stored the cloud table, version %d\n",
                MyUtilities::ParseFileData(after, LevelsConfigDownloader::COLUMNS).Version);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    EditorArgs args(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (args.Switch("--help") || args.Switch("-h") || argc < 2) {
        std::puts("plinkory-level-sheet [--settings FILE] [--cloud-base URL] [--mirror DIR] [--scripts DIR] "
                  "[--game NAME] [--data-dir DIR] [--assets DIR] status | download | copy | sync  (see the head of "
                  "tools/plinkory-level-sheet/main.cpp)");
        return argc < 2 ? 2 : 0;
    }
    EditorSettings settings;
    if (const std::optional<std::string> file = args.Value("--settings")) {
        if (!settings.Load(*file)) return Fail("the settings file " + *file + " was not read");
    }
    const std::optional<std::string> cloudBase = args.Value("--cloud-base");
    if (const std::optional<std::string> mirror = args.Value("--mirror")) {
        settings.mirrorFolder = EditorSettings::Folder(*mirror, ".");
    }
    if (const std::optional<std::string> scripts = args.Value("--scripts")) {
        settings.scriptsFolder = EditorSettings::Folder(*scripts, ".");
    }
    if (const std::optional<std::string> game = args.Value("--game")) settings.game = *game;
    engine::testing::HostOptions options;
    options.dataDir = args.Value("--data-dir").value_or(std::string());
    options.assetsDir = args.Value("--assets").value_or(std::string());
    const std::vector<std::string> rest = args.Rest();
    if (!args.error().empty()) return Fail(args.error());
    if (rest.size() != 1) return Fail("one command: status, download, copy or sync");
    std::optional<TestLevelsCloudConfig::GameName> game = TestLevelsCloudConfig::GameName::Tindlewick;
    if (!settings.game.empty()) game = TestLevelsCloudConfig::ParseGame(settings.game);
    if (!game) return Fail("unknown game " + settings.game + " (Tindlewick, Marrowby, Quenford or Ostrelle)");

    // A developer's executable: the sync script may run here.
    TesterBuild::MarkHasTools();
    engine::testing::Host host(options);
    Zorv::ZorvEngineClock::Install();
    LevelsConfigDownloader* downloader = LevelsConfigDownloader::Instance();
    if (cloudBase) {
        if (!downloader->SetDownloadBase(*cloudBase)) return Fail("the cloud base must be an https address");
    } else if (!settings.cloudBase.empty() && !downloader->SetDownloadBase(settings.cloudBase)) {
        return Fail("the settings' cloud base must be an https address");
    }
    engine::GameObject* tool = engine::GameObject::Create("TestLevelsCloudConfig", nullptr, false);
    auto* sheet = tool->AddComponent<TestLevelsCloudConfig>();
    sheet->currentGame = *game;
    sheet->localFilePath = settings.mirrorFolder;
    sheet->scriptsFolder = settings.scriptsFolder;

    const std::string& command = rest.front();
    if (command == "status") return Status(*sheet, !options.dataDir.empty());
    if (command == "download") {
        if (options.dataDir.empty()) return Fail("download needs --data-dir DIR (the game's data folder)");
        return Download(host, *sheet);
    }
    if (command == "copy") return sheet->CopyToS3() ? 0 : 1;
    if (command == "sync") return sheet->SyncRef() ? 0 : 1;
    return Fail("unknown command " + command);
}

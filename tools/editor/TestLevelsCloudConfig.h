#pragma once
// The level table's release check on the developer's machine: play against the packaged table or the uploaded
// one, copy the packaged table into the local mirror of the cloud storage (the old file kept as "PATH- yyMMddHHmmss")
// and run the script that syncs the mirror with the cloud. The mirror, the scripts folder and the cloud base are
// the developer's configuration; where they are not set the tool says so and does nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class TestLevelsCloudConfig : public engine::Component {
public:
    enum class TestStatus : int { TEST_BEFORE_UPLOAD = 0, TEST_AFTER_UPLOAD = 1, READY_TO_RELEASE = 2 };
    /// The maker's games whose tables the sync script handles.
    enum class GameName : int { Tindlewick = 0, Marrowby = 1, Quenford = 2, Ostrelle = 3 };

    static constexpr const char* SYNC_SCRIPT = "SyncRef.sh";
    /// The backup's stamp, device local time.
    static constexpr const char* BACKUP_STAMP = "yyMMddHHmmss";

    TestStatus status = TestStatus::READY_TO_RELEASE;
    GameName currentGame = GameName::Tindlewick;
    /// Root of the local mirror of the cloud storage.
    std::filesystem::path localFilePath;
    /// Where SyncRef.sh is.
    std::filesystem::path scriptsFolder;

    /// The table's cloud address: the address the level-table download fetches (empty without a cloud base).
    std::string url() const;
    /// "TestCloudnow": fetches the cloud table now.
    void DownloadNow();
    /// "TestLocalNow": reloads the level data from the packaged table, then allows the cloud copy again.
    void TestLocalNow();
    /// The packaged table's text (empty when it is missing).
    std::string LoadFromResources() const;
    /// The mirror's copy of the table: the address's path below its host, under localFilePath. Empty (logged) when
    /// no cloud base or mirror is configured or the address climbs out of the mirror.
    std::filesystem::path GetFilePath() const;
    /// "CopyS3Local": the packaged table into the mirror, unless the mirror's copy is the same. False (logged, nothing
    /// written) when a file cannot be read or written.
    bool CopyToS3();
    /// "SyncLocalToCloud": SyncRef.sh with the game's name. False when it did not run or failed.
    bool SyncRef();

    static const char* Name(TestStatus value);
    static const char* Name(GameName value);
    static std::optional<TestStatus> ParseStatus(std::string_view text);
    static std::optional<GameName> ParseGame(std::string_view text);

protected:
    /// Puts the level-table download in the state `status` asks for.
    void Start() override;
};

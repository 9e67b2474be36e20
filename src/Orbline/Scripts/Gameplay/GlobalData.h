#pragma once
// The static level state: the level being played, the configuration rows by level, the score table, and the
// level-number mapping that runs 20,000 map levels on the designed ones.
//
//   1 .. 4000      designed levels: their own row and board file.
//   4001 .. 10000  reuse a designed level: the StarOneScore column of their row names it.
//   above 10000    fold into 2000 .. 9999 by (level - 10000) mod 8000 + 2000, then as above.
//   witch levels   (level mod 100 = 0) play a second attack keyed by the folded level + 10000.
//   bonus levels   play the fixed board 100002.
// Nothing here is saved; LoadLevelData fills the tables once per run and again on each forced refresh.
#include <map>
#include <optional>
#include <string>

#include "Orbline/Scripts/Utilities/IntTable.h"

class GlobalData {
public:
    /// One configuration row.
    struct LevelConfigData {
        int Level = 0;
        int SquirrelBirds = 0;
        int Balls = 0;
        /// Score for one star; above level 4000 the designed level this level reuses.
        int StarOneScore = 0;
        int StarTwoScore = 0;
        int StarThreeScore = 0;

        /// "[LevelConfigData: Level=…, SquirrelBirds=…, Balls=…, StarOneScore=…, StarTwoScore=…, StarThreeScore=…]"
        std::string ToString() const;
        bool operator==(const LevelConfigData&) const = default;
    };

    static constexpr int BONUS_LEVEL_PRE = 100000;
    static constexpr int MAX_BONUS_LEVELS = 4;
    static constexpr int MAX_SUPPORTED_LEVELS = 10000;
    static constexpr int MAX_SUPPORTED_LEVELS_OFFSET = 2000;
    /// Levels up to this one have a board file of their own.
    static constexpr int LAST_DESIGNED_LEVEL = 4000;
    /// Levels folded above 10000 repeat in blocks of this many.
    static constexpr int FOLD_PERIOD = 8000;
    /// The second attack of a witch level L is keyed L + this.
    static constexpr int SECOND_WITCH_ATTACK_OFFSET = 10000;
    static constexpr int WITCH_LEVEL_GAP = 100;
    /// The board every bonus level plays.
    static constexpr int BONUS_BOARD_LEVEL = 100002;
    static constexpr int MAX_MAP_LEVEL = 20000;
    static constexpr int POINT_REWARD_ROWS = 15;
    static constexpr int POINT_REWARD_COLUMNS = 4;
    static constexpr int CONFIG_COLUMNS = 7;
    static constexpr const char* SCORE_RULES_RESOURCE = "MapData/config_high_score_rules";

    /// The level being played or about to be played.
    static inline int level = 1;
    /// Configuration rows by level number.
    static inline std::map<int, LevelConfigData> LevelConfigDataMap;
    /// The score table as read from its file (15 x 4 zeros until then).
    static inline IntTable PointReward{POINT_REWARD_ROWS, POINT_REWARD_COLUMNS};
    /// The tables have been read once.
    static inline bool DataLoaded = false;

    /// 0 while a bonus level runs, else `level`.
    static int GetCurrentLevel();
    static void SetCurrentLevel(int value) { level = value; }
    /// 0 < GetCurrentLevel() < 20001.
    static bool IsValidLevel();
    static bool IsBonusLevel();
    /// 100001 .. 100004, uniformly.
    static int GetRandomBonusLevelId();

    /// The folded level number of `level`.
    static int GetMaxSupportedLevel() { return GetMaxSupportedLevel(level); }
    /// `value` itself up to 10000, else (value - 10000) mod 8000 + 2000.
    static int GetMaxSupportedLevel(int value);
    /// The folded level, plus 10000 for the second attack of a witch level.
    static int GetReportingLevel(bool isSecondWitchAttack);
    /// The level whose board file is played now. 0 (logged) when a reused level's row is missing.
    static int GetCurrentLevelMapped(bool isSecondWitchAttack);
    /// `value` itself up to 4000, else the designed level its row names (no folding). 0 (logged) without a row.
    static int GetCurrentLevelMapped(int value);
    /// The row that judges `value`: its own up to 4000, the reused level's above; folded above 10000. None (logged)
    /// when the row, or the row it reuses, is missing: such a level cannot start.
    static std::optional<LevelConfigData> GetLevelConfig(int value);

    /// True when the unlock tables exist and list `level` (or `value`) as a dragon level.
    static bool IsDragonLevel() { return IsDragonLevel(level); }
    static bool IsDragonLevel(int value);
    /// Witch levels (every 100th) have two attacks.
    static bool IsDragonWitchLevel() { return IsDragonWitchLevel(level); }
    static bool IsDragonWitchLevel(int value) { return value % WITCH_LEVEL_GAP == 0; }

    /// Reads the configuration (from the downloader's choice of table) and the score table. Without
    /// `forceRefresh` it does nothing once the tables are loaded. Rows are added or replaced, never removed.
    static void LoadLevelData(bool forceRefresh);
    /// Stores the rows of a configuration table (columns 1 to 6; column 0 is a running number). Rows whose level
    /// is not a positive number are skipped and logged.
    static void StoreConfigRows(const IntTable& rows);
    static void Validate() {}

    /// Back to the state of a fresh run (tests).
    static void ResetForTests();
};

#pragma once
// The game's achievements and the screens of the platform game service. Place achievements are earned by winning
// their level, richness achievements by holding their gems; each report unlocks at most one, the first in table
// order whose threshold is reached and whose progress in the list loaded at the last sign-in is below 100, so a
// later qualifying win in the same run reports it again until the next sign-in reloads the list.
#include <array>
#include <cstdint>

#include "ZorvLib/Core/ZorvSingleton.h"

class GameServiceManager : public Zorv::ZorvSingleton<GameServiceManager> {
public:
    static constexpr const char* SCORE_LEADERBOARD_ID = "LevelScore";

    struct AchievementIds {
        static constexpr const char* USA = "USA";
        static constexpr const char* INDIA = "India";
        static constexpr const char* PARIS = "Paris";
        static constexpr const char* BRAZIL = "Brazil";
        static constexpr const char* LONDON = "London";
        static constexpr const char* MEXICO = "Mexico";
        static constexpr const char* CHINA = "China";
        static constexpr const char* EGYPT = "Egypt";
        static constexpr const char* CHILE = "Chile";
        static constexpr const char* RICH = "Rich";
        static constexpr const char* RICHER = "Richer";
        static constexpr const char* RICHEST = "Richest";
        static constexpr const char* ACHIEVEMENT_FB_ID = "Facebook";
    };
    struct AchievementValues {
        static constexpr int USA = 18;
        static constexpr int INDIA = 88;
        static constexpr int PARIS = 348;
        static constexpr int BRAZIL = 500;
        static constexpr int LONDON = 700;
        static constexpr int MEXICO = 900;
        static constexpr int CHINA = 1087;
        static constexpr int EGYPT = 1200;
        static constexpr int CHILE = 1493;
        static constexpr int RICH = 200;
        static constexpr int RICHER = 500;
        static constexpr int RICHEST = 2000;
    };
    struct Threshold {
        const char* id;
        int value;
    };
    static constexpr std::array<Threshold, 9> PLACES = {{{AchievementIds::USA, AchievementValues::USA},
                                                         {AchievementIds::INDIA, AchievementValues::INDIA},
                                                         {AchievementIds::PARIS, AchievementValues::PARIS},
                                                         {AchievementIds::BRAZIL, AchievementValues::BRAZIL},
                                                         {AchievementIds::LONDON, AchievementValues::LONDON},
                                                         {AchievementIds::MEXICO, AchievementValues::MEXICO},
                                                         {AchievementIds::CHINA, AchievementValues::CHINA},
                                                         {AchievementIds::EGYPT, AchievementValues::EGYPT},
                                                         {AchievementIds::CHILE, AchievementValues::CHILE}}};
    static constexpr std::array<Threshold, 3> RICHES = {{{AchievementIds::RICH, AchievementValues::RICH},
                                                         {AchievementIds::RICHER, AchievementValues::RICHER},
                                                         {AchievementIds::RICHEST, AchievementValues::RICHEST}}};

    GameServiceManager() = default;

    /// Nothing; the launch calls it so that the manager exists.
    void Initialize() {}
    /// Whether the game service is connected; when not, asks the sign-in policy to connect first.
    static bool PromptConnect();
    static void ShowAchievementUI();
    static void ShowLeaderboardsUI();
    static void ShowLeaderboardHighScoreUI();
    /// Connected, and the achievement's loaded progress is below 100.
    static bool Check(const char* id);
    /// Unlocks `achId` when `value` reaches `achValue` and Check holds; answers whether it did. `nextId` is unused.
    static bool SubmitAchievement(int64_t value, int64_t achValue, const char* achId, const char* nextId = nullptr);
    /// The richness achievements for a gem total; whether one was unlocked.
    static bool ReportRich(int64_t gems);
    /// The place achievements for a won level; whether one was unlocked.
    static bool ReportAllLevelAchievements(int level);

private:
    template <size_t N>
    static bool ReportFirst(const std::array<Threshold, N>& table, int64_t value);
};

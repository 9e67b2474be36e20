#pragma once
// The daily quest: one quest of two or three tasks for each 04:00-to-04:00 day, generated when the stored one is
// missing or over, advanced by the game's reports (bursts, freed birds, won dragon levels, stars, boosters) and
// stored in the protected store. An unclaimed reward is lost when the day ends.
#include <optional>
#include <string>

#include "Scripts/BoostType.h"
#include "Scripts/GiftManager.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Quest/ZorvQuest.h"

class ZorvQuestManager : public Zorv::ZorvSingleton<ZorvQuestManager> {
public:
    static constexpr const char* PP_KEY_ACTIVE_QUEST = "ZorvQuestManager.PP_KEY_ACTIVE_QUEST";
    static constexpr int MAX_TASKS = 3;
    static constexpr int GENERATION_PASSES = 20;
    /// Per-pass chances, per cent, of offering each kind.
    static constexpr float BUBBLE_CHANCE = 50.0f;
    static constexpr float STARS_CHANCE = 20.0f;
    static constexpr float DRAGON_CHANCE = 20.0f;
    static constexpr float BOOST_CHANCE = 20.0f;
    static constexpr int LIFE_REWARD = 3;

    ZorvQuestManager() = default;

    /// The loaded quest; loads (or makes) one first when none is loaded.
    ZorvQuest& ActiveQuest();
    bool HasQuest() const { return activeQuest.has_value(); }
    /// Loads the stored quest, replaces it when missing or over, and validates it.
    void Initialize();
    void IntitializeNewQuest();
    /// A new quest, validated (tester tools).
    void RefreshQuest();
    /// At least one task, at most three; stores the quest.
    void Validate();
    /// Appends `task` unless it is none or one of the same kind and identifier is there.
    void AddToQuest(const std::optional<ZorvQuestTask>& task);
    static int GetMyQuantity(GiftManager::GiftType kind);

    // Progress reports of the game.
    void BallBursed(int id);
    void BabyBirdFreed(BabyBirdTheme bird);
    void KilledDragon(DragonTheme dragon);
    void LevelWon(int stars);
    void BoostUsed(BoostType boost);

    /// The reward was collected: recorded and on disk at once, so that no restart hands it out again.
    void MarkAwarded();

    void Save() override;
    void RefreshPause() override;

    // The task makers; none when the kind cannot be made now.
    static ZorvQuestTask NewBubbleTask();
    static std::optional<ZorvQuestTask> NewStarsTask();
    static std::optional<ZorvQuestTask> NewDragonTask();
    static std::optional<ZorvQuestTask> NewBoostTask();

    std::optional<ZorvQuest> activeQuest;

private:
    void Update(ZorvQuestType type, const std::string& identifier, int count);
};

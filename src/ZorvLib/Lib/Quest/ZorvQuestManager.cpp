/*
 * Loads, generates, advances and stores the one quest held in `activeQuest`. Initialize reads the
 * stored quest, has a new one generated when that is absent, unreadable or outside its window, and
 * ends in Validate, which bounds the task count and saves. The game's reports pass through Update,
 * which matches tasks by kind and identifier text, so the task makers and the reports must spell
 * identifiers alike. Reports change memory only, while Save writes the quest to ObscuredPrefs.
 */
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"

#include <algorithm>
#include <vector>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "Scripts/GiftUI.h"
#include "Marrowby/Starter/ScoreManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"

using Zorv::ZorvRandom;

namespace {

// Draws one slot of the table; a value listed twice holds two slots, as 300 does among the four
// bubble targets.
template <size_t N>
int Pick(const std::array<int, N>& values) {
    return values[static_cast<size_t>(ZorvRandom::getRandomIndex(values))];
}

constexpr std::array<int, 4> BUBBLE_TARGETS = {200, 300, 300, 500};
constexpr std::array<int, 3> STARS_TARGETS = {15, 25, 40};
constexpr std::array<int, 5> DRAGON_TARGETS = {1, 2, 2, 4, 5};
constexpr std::array<int, 5> BOOST_TARGETS = {1, 1, 2, 2, 3};
constexpr const char* STARS_ID = "STARS";

}  // namespace

// Initialize leaves a quest loaded on every path, so the dereference holds. Fetch the reference
// again after a reload, which destroys the old quest.
ZorvQuest& ZorvQuestManager::ActiveQuest() {
    if (!activeQuest) Initialize();
    return *activeQuest;
}

void ZorvQuestManager::Initialize() {
    // Dropped first, so that an absent or unreadable entry leaves nothing here and leads to a new
    // quest below.
    activeQuest.reset();
    if (engine::ObscuredPrefs::HasKey(PP_KEY_ACTIVE_QUEST)) {
        std::optional<ZorvQuest> stored;
        if (Zorv::ZorvJsonConvert::TryDeserializeObject(engine::ObscuredPrefs::GetString(PP_KEY_ACTIVE_QUEST, ""),
                                                        stored)) {
            activeQuest = std::move(stored);
        } else {
            ZorvLog::Error(TypeLabel() + ": the stored quest is unreadable; a new one is made");
        }
    }
    if (!activeQuest || !activeQuest->IsActive()) IntitializeNewQuest();
    Validate();
}

// Task kinds are offered in passes until the target is met or the passes run out. With a target of
// 2 and one task present, a pass that adds a bubble, a stars and a boost task ends at 4, which is
// why the callers run Validate afterwards to cut it to 3.
void ZorvQuestManager::IntitializeNewQuest() {
    activeQuest = ZorvQuest::ForDayOf(ZorvUnbiasedTime::Now());
    const size_t target = ZorvRandom::getRandomBool() ? 2 : 3;
    // The target is looked at only before a pass, so one pass may add more than one task.
    for (int pass = 0; pass < GENERATION_PASSES && activeQuest->tasks.size() < target; ++pass) {
        if (ZorvRandom::getRandomWeightageBool(BUBBLE_CHANCE)) AddToQuest(NewBubbleTask());
        if (ZorvRandom::getRandomWeightageBool(STARS_CHANCE)) AddToQuest(NewStarsTask());
        if (ZorvRandom::getRandomWeightageBool(DRAGON_CHANCE)) AddToQuest(NewDragonTask());
        if (ZorvRandom::getRandomWeightageBool(BOOST_CHANCE)) AddToQuest(NewBoostTask());
    }
    GiftManager::GiftReward reward = GiftManager::Instance()->GetRandomGift(false, true, true);
    // The gift's own quantity is replaced by the one for quests.
    reward.quantity = GetMyQuantity(reward.type);
    activeQuest->reward = reward;
    Save();
}

void ZorvQuestManager::RefreshQuest() {
    IntitializeNewQuest();
    Validate();
}

void ZorvQuestManager::AddToQuest(const std::optional<ZorvQuestTask>& task) {
    if (!task || !activeQuest) return;
    std::vector<ZorvQuestTask>& tasks = activeQuest->tasks;
    // The target is not compared: a second task for bubble "2" is dropped even with another
    // target, since UpdateTask would add one report to both.
    const bool present = std::any_of(tasks.begin(), tasks.end(), [&](const ZorvQuestTask& t) {
        return t.type == task->type && t.identifier == task->identifier;
    });
    if (!present) tasks.push_back(*task);
}

void ZorvQuestManager::Validate() {
    if (!activeQuest) return;
    // A bubble task fills the gap because its maker, unlike the others, has no case in which it
    // returns none.
    if (activeQuest->tasks.empty()) AddToQuest(NewBubbleTask());
    if (activeQuest->tasks.size() > MAX_TASKS) activeQuest->tasks.resize(MAX_TASKS);
    Save();
}

int ZorvQuestManager::GetMyQuantity(GiftManager::GiftType kind) {
    switch (kind) {
    case GiftManager::GiftType::GEMS:
        return GiftUI::IsFirstGift(ReasonLabel::QuestGift) ? Pick(AppConfig::FirstGoldGift::GoldGiftQuest)
                                                          : Pick(AppConfig::GoldGiftQuest);
    case GiftManager::GiftType::LIFE: return LIFE_REWARD;
    default: return 1;
    }
}

ZorvQuestTask ZorvQuestManager::NewBubbleTask() {
    ZorvQuestTask task;
    task.type = ZorvQuestType::BUBBLE;
    // The same texts std::to_string gives BallBursed for ids 1, 2 and 3; a differing spelling
    // would leave the counter at 0.
    task.identifier = ZorvRandom::pickRandom(std::string("1"), "2", "3");
    task.endCounter = Pick(BUBBLE_TARGETS);
    return task;
}

std::optional<ZorvQuestTask> ZorvQuestManager::NewStarsTask() {
    // At the last level no more stars can be won.
    if (LevelPlayerPrefs::GetMaxUnlockedLevel() == ScoreManager::MAX_LEVELS) return std::nullopt;
    return ZorvQuestTask{ZorvQuestType::STARS, STARS_ID, 0, Pick(STARS_TARGETS)};
}

std::optional<ZorvQuestTask> ZorvQuestManager::NewDragonTask() {
    const UnlockManager* unlocks = UnlockManager::Instance();
    if (unlocks == nullptr || !unlocks->IsUnlocked(DragonTheme::DragonWitch)) return std::nullopt;
    return ZorvQuestTask{ZorvQuestType::DRAGON, Zorv::ZorvEnum::ToText(DragonTheme::DragonWitch), 0,
                         Pick(DRAGON_TARGETS)};
}

std::optional<ZorvQuestTask> ZorvQuestManager::NewBoostTask() {
    const UnlockManager* unlocks = UnlockManager::Instance();
    if (unlocks == nullptr) return std::nullopt;
    // Only unlocked boosters enter the draw, and with none unlocked there is no task.
    std::vector<BoostType> open;
    for (BoostType b : {BoostType::Arrow, BoostType::Bomb, BoostType::Magic, BoostType::PeekUp, BoostType::ThreeBubbles}) {
        if (unlocks->IsUnlocked(b)) open.push_back(b);
    }
    if (open.empty()) return std::nullopt;
    const BoostType pick = open[static_cast<size_t>(ZorvRandom::getRandomIndex(open))];
    return ZorvQuestTask{ZorvQuestType::BOOST, Zorv::ZorvEnum::ToText(pick), 0, Pick(BOOST_TARGETS)};
}

void ZorvQuestManager::Update(ZorvQuestType type, const std::string& identifier, int count) {
    // Progress goes to the loaded quest as it stands; the next save stores it.
    if (activeQuest) activeQuest->UpdateTask(type, identifier, count);
}

void ZorvQuestManager::BallBursed(int id) { Update(ZorvQuestType::BUBBLE, std::to_string(id), 1); }

void ZorvQuestManager::BabyBirdFreed(BabyBirdTheme bird) {
    Update(ZorvQuestType::BABY_BIRD, Zorv::ZorvEnum::ToText(bird), 1);
}

void ZorvQuestManager::KilledDragon(DragonTheme dragon) {
    Update(ZorvQuestType::DRAGON, Zorv::ZorvEnum::ToText(dragon), 1);
}

// A report counts for 1 to 3 stars: 0 adds 1, 5 adds 3.
void ZorvQuestManager::LevelWon(int stars) { Update(ZorvQuestType::STARS, STARS_ID, std::clamp(stars, 1, 3)); }

void ZorvQuestManager::BoostUsed(BoostType boost) { Update(ZorvQuestType::BOOST, Zorv::ZorvEnum::ToText(boost), 1); }

void ZorvQuestManager::MarkAwarded() {
    if (!activeQuest) return;
    activeQuest->IsAwarded = true;
    Save();
    engine::PlayerPrefs::Save();
}

void ZorvQuestManager::Save() {
    Zorv::ZorvSingleton<ZorvQuestManager>::Save();
    if (!activeQuest) return;
    if (!Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY_ACTIVE_QUEST, *activeQuest)) {
        // When serializing fails, the older stored copy is overwritten instead of being left to
        // load as the current quest.
        engine::ObscuredPrefs::SetString(PP_KEY_ACTIVE_QUEST, "");
    }
}

void ZorvQuestManager::RefreshPause() {
    Zorv::ZorvSingleton<ZorvQuestManager>::RefreshPause();
    // Goes back to the stored quest, so one whose window has ended is replaced here too.
    Initialize();
}

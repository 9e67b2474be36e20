/*
 * Finds out whether the stored active quest can be read, and leaves the stored text unchanged.
 */
#include "Scripts/LeastForms/ZorvQuestManager.h"

#include <nlohmann/json.hpp>

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "engine/storage/ObscuredPrefs.h"

void ZorvQuestManager::Init() { LeastFormNotice::Write(TypeLabel(), "starts no quest"); }

void ZorvQuestManager::Initialize() {
    hasStoredQuest = false;
    if (!engine::ObscuredPrefs::HasKey(PP_KEY_ACTIVE_QUEST)) return;
    // The last argument turns parse exceptions off: bad text gives a discarded value, which fails
    // the is_object test below.
    const nlohmann::json quest =
        nlohmann::json::parse(engine::ObscuredPrefs::GetString(PP_KEY_ACTIVE_QUEST, ""), nullptr, false);
    hasStoredQuest = quest.is_object();
    if (!hasStoredQuest) ZorvLog::Error(TypeLabel() + ": the stored quest is unreadable; it is kept as it is");
}

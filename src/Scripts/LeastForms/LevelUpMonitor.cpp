#include "Scripts/LeastForms/LevelUpMonitor.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "engine/storage/ObscuredPrefs.h"

void LevelUpMonitor::Init() { LeastFormNotice::Write(TypeLabel(), "keeps the play counts, makes no offer"); }

void LevelUpMonitor::Initialize() {
    if (!engine::ObscuredPrefs::HasKey(PP_KEY)) {
        Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_KEY, std::map<int, int>{});
    }
    levelToPlayCountMap = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<int, int>>(PP_KEY, {});
}

/*
 * Loads the stored gift ids into giftUsed and then runs Check, which reports 0. Init only writes
 * the notice, so giftUsed stays empty until Initialize is called; nothing here adds an id to it.
 */
#include "Scripts/LeastForms/AdminGiftChecker.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"
#include "engine/storage/ObscuredPrefs.h"

void AdminGiftChecker::Init() { LeastFormNotice::Write(TypeLabel(), "keeps the granted ids, grants nothing"); }

void AdminGiftChecker::Initialize() {
    if (!engine::ObscuredPrefs::HasKey(PP_GIFT_ID_USED)) {
        Zorv::ZorvJsonPrefs::SerializeObscuredPrefs(PP_GIFT_ID_USED, std::vector<std::string>{});
    }
    giftUsed = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::vector<std::string>>(PP_GIFT_ID_USED, {});
    Check();
}

int AdminGiftChecker::Check() { return 0; }

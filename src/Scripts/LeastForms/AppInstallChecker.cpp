/*
 * Fills the in-memory view counts from the protected store when Initialize runs; creation alone
 * only writes a notice.
 */
#include "Scripts/LeastForms/AppInstallChecker.h"

#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Core/ZorvJsonPrefs.h"

void AppInstallChecker::Init() { LeastFormNotice::Write(TypeLabel(), "loads the view counts, promotes nothing"); }

void AppInstallChecker::Initialize() {
    viewCount = Zorv::ZorvJsonPrefs::DeserializeObscuredPrefs<std::map<std::string, int>>(PP_KEY, {});
}

/*
 * Resets the backend client's classes and withdraws the overrides tests install, such as the
 * accounts source and the app versions.
 */
#include "support/ResetBackendStatics.h"

#include "DravikAPI/API/Core/DravikAPI.h"
#include "DravikAPI/API/Utilities/DravikCrypter.h"
#include "DravikAPI/Setting/DravikAPISetting.h"
#include "Dravik/Managers/DravikAccounts.h"
#include "Marrowby/AppVersionReader.h"
#include "ZorvLib/Core/ZorvAppVersion.h"
#include "ZorvLib/Core/ZorvServiceAddress.h"

namespace testsupport {

void ResetBackendStatics() {
    Zorv::Dravik::DravikAPISetting::ResetForTests();
    Zorv::Dravik::API::DravikCrypter::ResetForTests();
    Zorv::Dravik::API::DravikAPI::ResetForTests();
    Zorv::ZorvServiceAddress::AllowLoopbackHttp(false);
    // A source left in place would serve the next test from the last one's setup.
    Zorv::Dravik::DravikAccounts::sourceForTests = nullptr;
    AppVersionReader::SetStaticDataBase(std::nullopt);
    Zorv::ZorvAppVersion::SetForTests(std::nullopt);
}

}  // namespace testsupport

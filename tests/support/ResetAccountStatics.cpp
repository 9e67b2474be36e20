/*
 * Withdraws the social, game-service and sign-in objects a test installed and resets the statics
 * built around them.
 */
#include "support/ResetAccountStatics.h"

#include "Scripts/HelperClass/AppleSignInSetting.h"
#include "Scripts/HelperClass/SPFacebookSetting.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServicesIdWrapper.h"
#include "platform/gameservice/GameService.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/social/Social.h"

namespace testsupport {

void ResetAccountStatics() {
    platform::Social::SetCurrent(nullptr);
    platform::GameService::SetCurrent(nullptr);
    platform::AppleSignIn::SetCurrent(nullptr);
    SPFacebookSetting::ResetForTests();
    AppleSignInSetting::ResetForTests();
    Zorv::ZorvGameServicesIdWrapper::ResetForTests();
    // ResetGameStatics lowers this flag too; it is repeated here for fixtures that call only this
    // function.
    FacebookManager::needToShowLastLevel = false;
}

}  // namespace testsupport

/*
 * Builds one snapshot of the player's sign-in sessions by copying from each manager that exists. A
 * missing manager leaves its fields at false or empty, so Read gives an answer even before any
 * session is up. Later changes do not reach a snapshot; a caller that needs the present state
 * reads a new one.
 */
#include "Dravik/Managers/DravikAccounts.h"

#include "Marrowby/LoginManager.h"
#include "Scripts/HelperClass/AppleSignInManager.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"

namespace Zorv::Dravik {

DravikAccounts::Facts DravikAccounts::Read() {
    if (sourceForTests) return sourceForTests();
    Facts facts;
    if (FacebookManager::HasInstance()) {
        const FacebookManager* facebook = FacebookManager::Instance();
        // The id and token below are copied even when this is false, so a caller that needs a
        // working session has to test the flag.
        facts.facebookValid = facebook->IsValidLogin() && !facebook->UserId().empty() &&
                              !facebook->TokenString().empty();
        facts.facebookSilent = facebook->IsSilentLogin;
        facts.facebookUserId = facebook->UserId();
        facts.facebookToken = facebook->TokenString();
    }
    if (SPFacebook::HasInstance() && FacebookManager::HasInstance()) {
        const SPFacebook* sdk = SPFacebook::Instance();
        // No loaded user leaves the profile absent, not filled with empty texts.
        if (sdk->s_CurrentUser) {
            facts.facebookProfile = Profile{sdk->s_CurrentUser->Name, sdk->s_CurrentUser->Email,
                                            sdk->GetProfilePicUrl(*sdk->s_CurrentUser)};
        }
        facts.facebookFriendIds = sdk->friendsIds();
        for (const FbCrossId& entry : sdk->FbCrossIdList) facts.facebookCrossIds.push_back({entry.FbId, entry.GameId});
    }
    if (ZorvGameServiceManager::HasInstance()) {
        const ZorvGameServiceManager* games = ZorvGameServiceManager::Instance();
        facts.gameServiceExists = true;
        facts.gameServiceConnected = games->IsConnected();
        facts.googlePlayerId = games->PlayerId();
        facts.googlePlayerName = games->PlayerName();
        facts.googleToken = games->PlayerIdToken();
        facts.googleFriendIds = games->FriendsList();
    }
    // The identity login reads the platform sign-in's token when it logs in with the Apple provider.
    if (AppleSignInManager::HasInstance()) facts.appleToken = AppleSignInManager::Instance()->AuthToken;
    if (LoginManager::HasInstance()) {
        // Validity comes from LoginManager but the token from the game service, so one can be
        // present without the other.
        facts.googleValid = LoginManager::IsValidGoogleLogin();
        facts.googleSilent = LoginManager::IsSilentLogin();
    }
    return facts;
}

}  // namespace Zorv::Dravik

#include "Dravik/Managers/DravikAccounts.h"

#include "ZorvSocial/Core/FacebookManager.h"
#include "Marrowby/LoginManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"

namespace Zorv::Dravik {

DravikAccounts::Facts DravikAccounts::Read() {
    if (sourceForTests) return sourceForTests();
    Facts facts;
    if (FacebookManager::HasInstance()) {
        const FacebookManager* facebook = FacebookManager::Instance();
        facts.facebookValid = facebook->IsValidLogin() && !facebook->UserId().empty() &&
                              !facebook->TokenString().empty();
        facts.facebookUserId = facebook->UserId();
        facts.facebookToken = facebook->TokenString();
    }
    if (ZorvGameServiceManager::HasInstance()) {
        const ZorvGameServiceManager* games = ZorvGameServiceManager::Instance();
        facts.gameServiceExists = true;
        facts.gameServiceConnected = games->IsConnected();
        facts.googleSilent = games->IsSilentLogin();
        facts.googlePlayerId = games->PlayerId();
        facts.googleToken = games->PlayerIdToken();
    }
    facts.googleValid = LoginManager::HasInstance() && LoginManager::Instance()->IsValidGoogleLogin();
    return facts;
}

}  // namespace Zorv::Dravik

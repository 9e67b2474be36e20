#include "Dravik/Managers/DravikAccounts.h"

#include "Scripts/LeastForms/FacebookManager.h"
#include "Scripts/LeastForms/LoginManager.h"
#include "Scripts/LeastForms/ZorvGameServiceManager.h"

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

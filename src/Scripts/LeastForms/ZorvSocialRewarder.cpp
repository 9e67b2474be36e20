#include "Scripts/LeastForms/ZorvSocialRewarder.h"

#include "Scripts/LeastForms/FacebookManager.h"
#include "Scripts/LeastForms/LeastFormNotice.h"
#include "ZorvLib/Starter/LoaderBatches.h"

namespace Zorv {

namespace {
constexpr float SECONDS_PER_HOUR = 3600.0f;
}

void ZorvSocialRewarder::Init() { LeastFormNotice::Write(TypeLabel(), "registers its timer, gives no reward"); }

void ZorvSocialRewarder::Initialize() {
    FacebookManager::OnLogin.Add(this, [this] { ++loginsSeen; });
    LoaderBatches::Links().registerEvent(EVENT_FB_LOGIN, FIRST_HIT_HOURS * SECONDS_PER_HOUR,
                                         PERIOD_HOURS * SECONDS_PER_HOUR);
}

}  // namespace Zorv

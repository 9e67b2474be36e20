/*
 * Fills one perk line, asking the subscription manager to build the picture from its template.
 */
#include "Subscriptions/Scripts/SubscriptionUIRewardItem.h"

#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"

namespace Subscriptions {

void SubscriptionUIRewardItem::Show(const std::string& descID, const std::string& templateName) {
    if (textDesc) textDesc->Set(TextStrings::Get(descID));
    // The text is already set here, so a perk without a picture still gets its line and
    // imageParent is left untouched.
    if (templateName.empty() || !imageParent) return;
    imageParent->SetActive(true);
    if (SubscriptionManager::HasInstance()) {
        SubscriptionManager::Instance()->InstantiatePopupTemplate(templateName, imageParent->transform());
    }
}

}  // namespace Subscriptions

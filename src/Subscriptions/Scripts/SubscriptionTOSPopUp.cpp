/*
 * Picks the terms' text row by store and pulls link addresses out of that same localized text, so
 * the addresses live in the translations and not in code. The static helpers need no popup
 * instance.
 */
#include "Subscriptions/Scripts/SubscriptionTOSPopUp.h"

#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "platform/browser/Browser.h"

namespace Subscriptions {

void SubscriptionTOSPopUp::Start() { SetData(); }

void SubscriptionTOSPopUp::SetData() {
    if (!tosTxt) return;
    tosTxt->Set(TextStrings::Get(Zorv::ZorvLibSetting::IsAmazon() ? "ID_VIP_TOS_AZ" : "ID_VIP_TOS_ANDROID"));
}

void SubscriptionTOSPopUp::Show() {
    // The text is set again on each showing, before the panel appears.
    SetData();
    ShowPanel();
}

// With a tag at position 0, the 7-character opening moves at to 7; a closing quote at 10 gives a
// 3-character address, and the search resumes from 10.
std::vector<std::string> SubscriptionTOSPopUp::LinksOf(const std::string& richText) {
    std::vector<std::string> links;
    const std::string open = "<link=\"";
    for (size_t at = richText.find(open); at != std::string::npos; at = richText.find(open, at)) {
        at += open.size();
        const size_t end = richText.find('"', at);
        // An address without its closing quote ends the scan; links found earlier are still
        // returned.
        if (end == std::string::npos) break;
        links.push_back(richText.substr(at, end - at));
        at = end;
    }
    return links;
}

std::vector<std::string> SubscriptionTOSPopUp::Links() {
    // Must choose the same rows as SetData, or the links would differ from the text shown.
    return LinksOf(TextStrings::Get(Zorv::ZorvLibSetting::IsAmazon() ? "ID_VIP_TOS_AZ" : "ID_VIP_TOS_ANDROID"));
}

void SubscriptionTOSPopUp::OpenHelp() {
    const std::vector<std::string> links = Links();
    if (!links.empty()) platform::Browser::Current().OpenURL(links.front());
}

}  // namespace Subscriptions

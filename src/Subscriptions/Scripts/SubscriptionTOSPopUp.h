#pragma once
// The pass's terms (the store's own wording per store); their links open in the system's browser.
#include <string>
#include <vector>

#include "Subscriptions/Scripts/SubscriptionPanel.h"

class ZorvText;

namespace Subscriptions {

class SubscriptionTOSPopUp : public SubscriptionPanel {
public:
    engine::Ref<ZorvText> tosTxt;

    void SetData();
    void Show();
    void Close() { ClosePanel(); }
    /// The addresses this store's terms link to, in their order.
    static std::vector<std::string> Links();
    /// Opens the terms' first link (the store's help page) in the system's browser.
    static void OpenHelp();

    /// The address of every <link="..."> tag of a rich text, in order.
    static std::vector<std::string> LinksOf(const std::string& richText);

protected:
    void Start() override;
};

}  // namespace Subscriptions

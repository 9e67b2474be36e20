#include "ZorvLib/Lib/UI/Text/RichTextLinkOpener.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Text.h"
#include "platform/browser/Browser.h"

void RichTextLinkOpener::Awake() {
    if (auto* text = GetComponent<engine::Text>()) text->SetRaycastTarget(true);
}

void RichTextLinkOpener::OnPointerClick(engine::PointerEventData& data) {
    auto* text = GetComponent<engine::Text>();
    if (text == nullptr) return;
    const std::string link = text->LinkAt(data.position);
    // The browser layer refuses (and logs) whatever is not a web address.
    if (!link.empty()) platform::Browser::Current().OpenURL(link);
}

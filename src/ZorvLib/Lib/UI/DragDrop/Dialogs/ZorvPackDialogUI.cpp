#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"

#include <charconv>
#include <optional>

#include "ZorvLib/Core/ZorvStringLib.h"

#include "engine/core/GameObject.h"

void ZorvPackDialogUI::ButtonClicked(const std::string& text) {
    if (closing_) return;
    closing_ = true;
    Closed.Invoke(text);
    engine::Ref<ZorvPackDialogUI> self(this);
    auto destroy = [self] {
        if (self) engine::Object::Destroy(self->gameObject());
    };
    if (tweener && gameObject()->activeInHierarchy()) {
        tweener->Close(destroy);
    } else {
        destroy();
    }
}

void ZorvPackDialogUI::SetTheme(PackOffer::PackType theme) {
    for (auto& item : themedItems) {
        if (item) PackOffer::SetTheme(item.get(), theme);
    }
}

void ZorvPackDialogUI::SubscribeClosed(engine::OwnerKey owner, std::function<void(const std::string&)> subscriber) {
    Closed.Add(std::move(owner), std::move(subscriber));
}

double ZorvPackDialogUI::PriceValue(const std::string& price) {
    // The store's price text in the player's culture ("4,99 €", "$1,299.00") read as an amount.
    const std::optional<std::string> amount = Zorv::ZorvStringLib::getCurrencyString(std::string_view(price));
    if (!amount || amount->empty()) return -1.0;
    double value = -1.0;
    auto [end, error] = std::from_chars(amount->data(), amount->data() + amount->size(), value);
    if (error != std::errc() || end != amount->data() + amount->size()) return -1.0;
    return value;
}

std::string ZorvPackDialogUI::FormerPrice(const std::string& price, const std::string& regularPrice) {
    const double offered = PriceValue(price);
    const double regular = PriceValue(regularPrice);
    if (offered < 0.0 || regular < 0.0 || !(regular > offered)) return {};
    return regularPrice;
}

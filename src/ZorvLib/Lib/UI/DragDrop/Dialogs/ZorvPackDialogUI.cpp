#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"

#include <cctype>
#include <charconv>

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
    std::string number;
    for (char ch : price) {
        if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.') number += ch;
    }
    double value = -1.0;
    if (number.empty()) return value;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return -1.0;
    return value;
}

std::string ZorvPackDialogUI::FormerPrice(const std::string& price, const std::string& regularPrice) {
    const double offered = PriceValue(price);
    const double regular = PriceValue(regularPrice);
    if (offered < 0.0 || regular < 0.0 || !(regular > offered)) return {};
    return regularPrice;
}

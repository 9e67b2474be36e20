/*
 * Makes dialog panels as children of this object, puts them on top of their siblings and fills
 * them. A message dialog also locks the opener's canvas group and passes the pressed button on to
 * this object's own event. Both pack offers first settle the former price in their own way and
 * then share one routine for making and filling the panel. A panel that cannot be made is logged,
 * any half-made object is destroyed, and the caller gets null.
 */
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogButton.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"
#include "ZorvLib/Lib/UI/Text/UiTexts.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"

// An object that already has a parent stays put. Otherwise it moves under the first canvas found
// outside its own children, since hanging it below one of its own descendants would close the
// hierarchy into a loop.
void ZorvDialog::Start() {
    if (transform()->parent() != nullptr) return;
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
        if (canvas->transform()->IsChildOf(transform())) continue;
        transform()->SetParent(canvas->transform(), false);
        return;
    }
}

ZorvDialogUI* ZorvDialog::Show(const std::string& text, const std::string& title,
                               const std::vector<std::string>& buttonsText, bool showClose,
                               const engine::SpritePtr& icon, engine::CanvasGroup* parent, bool useStopTime) {
    engine::GameObject* made = engine::Resources::Instantiate(dialogUITemplate, transform());
    auto* dialog = made != nullptr ? made->GetComponent<ZorvDialogUI>() : nullptr;
    if (dialog == nullptr) {
        ZorvLog::Error("ZorvDialog. Cannot make the dialog panel \"" + dialogUITemplate + "\"");
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    made->SetActive(true);
    made->transform()->SetAsLastSibling();
    // Held as a Ref and tested before use, because the closure below can run long after this call,
    // when the opener's group may be gone.
    engine::Ref<engine::CanvasGroup> group(parent);
    if (group) {
        group->SetInteractable(false);
        // The panel gets the group too, so that the lock is also lifted when the dialog is closed
        // or destroyed without a button press.
        dialog->parentGroup = group;
    }
    dialog->Initialize(title, text, showClose, buttonsText, icon);
    // The panel carries its own StopTime, so a dialog that must not halt the game lifts the stop
    // once the panel is active.
    if (!useStopTime) dialog->ResumeTime();
    // Subscribed before the opener receives the panel, so this listener runs ahead of the
    // opener's. The text is captured by value, as the caller's string may not outlive the call.
    dialog->Closed.Add(this, [this, group, text](const std::string& buttonText) {
        if (group) group->SetInteractable(true);
        if (Closed.Count() > 0) Closed.Invoke(text, buttonText);
    });
    return dialog;
}

ZorvPackDialogUI* ZorvDialog::ShowBoost(PackOffer::PackType theme, const engine::SpritePtr& icon,
                                        const std::string& text, const PackOffer::Currency& toReward,
                                        const std::string& title, const std::string& buttonsText,
                                        const std::string& regularPrice) {
    // A regular price given as text is crossed out only where it really is higher.
    return OpenPack(theme, icon, text, toReward, title, buttonsText,
                    ZorvPackDialogUI::FormerPrice(buttonsText, regularPrice));
}

ZorvPackDialogUI* ZorvDialog::ShowBoost(PackOffer::PackType theme, const engine::SpritePtr& icon,
                                        const std::string& text, const PackOffer::Currency& toReward,
                                        const std::string& title, const std::string& buttonsText,
                                        const PackOffer::StorePrice& storePrice) {
    std::string former;
    if (Zorv::ZorvRandom::getRandomWeightageBool(PackOffer::FORMER_PRICE_CHANCE)) {
        // With a factor of 2, a price of 4.99 gives 9.98, which is rounded to 10 and lowered to
        // 9.99. When the draw above fails, the former price stays empty and none is shown.
        const int multi = Zorv::ZorvRandom::pickRandom(2, 2, 3);
        former = Zorv::ZorvStringLib::GetNewPrice(storePrice.micros, storePrice.currencyCode, multi);
    }
    // A crossed-out price equal to the one on the button would show no saving, so it is dropped.
    if (former == buttonsText) former.clear();
    return OpenPack(theme, icon, text, toReward, title, buttonsText, former);
}

// Unlike Show, this takes no canvas group and does not hook up the Closed event of this object.
ZorvPackDialogUI* ZorvDialog::OpenPack(PackOffer::PackType theme, const engine::SpritePtr& icon,
                                       const std::string& text, const PackOffer::Currency& toReward,
                                       const std::string& title, const std::string& buttonsText,
                                       const std::string& former) {
    engine::GameObject* made = engine::Resources::Instantiate(dialogPackUITemplate, transform());
    auto* pack = made != nullptr ? made->GetComponent<ZorvPackDialogUI>() : nullptr;
    if (pack == nullptr) {
        ZorvLog::Error("ZorvDialog. Cannot make the pack panel \"" + dialogPackUITemplate + "\"");
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    made->SetActive(true);
    made->transform()->SetAsLastSibling();
    if (pack->titleText) pack->titleText->SetText(title);
    if (pack->mainText) pack->mainText->SetText(text);
    if (pack->icon) pack->icon->SetSprite(icon);
    engine::Ref<ZorvPackDialogUI> self(pack);
    if (pack->buyButton) {
        pack->buyButton->Set(buttonsText, [self](const std::string& pressed) {
            if (self) self->ButtonClicked(pressed);
        });
    }
    const int cap = PackOffer::CapOfLife();
    auto number = [](long long value) { return Zorv::ZorvStringLib::getNumberString(value, true); };
    if (pack->heartOld) pack->heartOld->SetText(number(cap));
    // Added as long long, so that the sum cannot overflow an int. With a cap of 5 and 3 hearts
    // granted, the panel shows 5 and then 8.
    if (pack->heartNew) pack->heartNew->SetText(number(static_cast<long long>(cap) + toReward.Hearts));
    if (pack->bombCount) pack->bombCount->SetText(number(toReward.Bomb));
    if (pack->colorCount) pack->colorCount->SetText(number(toReward.Colorful));
    if (pack->infiniteLifeText) {
        pack->infiniteLifeText->SetText(UiTexts::GetFmt(Localization::rowIds::ID_INFINITE_LIFE,
                                                        std::to_string(toReward.InfiniteLifeHours)));
    }
    if (pack->oldPriceText) {
        pack->oldPriceText->gameObject()->SetActive(!former.empty());
        pack->oldPriceText->SetText(former);
    }
    pack->SetTheme(theme);
    if (pack->tweener) pack->tweener->Show();
    // The offer counts as seen once it is opened, whether or not the player buys.
    PackOffer::SetPackSeen(theme);
    return pack;
}

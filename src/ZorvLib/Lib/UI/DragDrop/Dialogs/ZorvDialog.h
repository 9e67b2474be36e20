#pragma once
// The modal message box of every screen, placed once in the first scene and kept across scenes. Show stands a new
// panel over whatever is open (there is no queue: the newest draws on top) and reports which button ended it;
// ShowBoost opens the seasonal pack offer.
//
//     ZorvDialogUI* d = ZorvDialog::Instance()->Show(text, title, {yes, no}, false, icon, group, true);
//     d->SubscribeClosed(this, [this, yes](const std::string& pressed) { if (pressed == yes) ...; });
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/PackOffer.h"
#include "engine/core/Event.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/CanvasGroup.h"

class ZorvDialogUI;
class ZorvPackDialogUI;

class ZorvDialog : public Zorv::ZorvSingletonSafe<ZorvDialog> {
public:
    /// Raised with the dialog's text and the pressed button's text when a dialog opened by Show ends by a button.
    engine::Event<const std::string&, const std::string&> Closed;
    /// The prefabs the message panel and the pack panel are made from.
    std::string dialogUITemplate = "ZorvDialogUI";
    std::string dialogPackUITemplate = "ZorvPackDialogUI";

    /// Opens a message dialog: `buttonsText` in order (empty entries make no button), an optional close button and
    /// icon; `parent` (optional) stays non-interactable until the dialog ends; with `useStopTime` game time stops
    /// while it stands. Null (logged) when the panel cannot be made.
    ZorvDialogUI* Show(const std::string& text, const std::string& title, const std::vector<std::string>& buttonsText,
                       bool showClose, const engine::SpritePtr& icon, engine::CanvasGroup* parent, bool useStopTime);
    /// Opens the offer of `theme`: what `toReward` grants, the buy button labelled `buttonsText` (the price) and,
    /// when `regularPrice` is a higher price than it, that regular price crossed out.
    ZorvPackDialogUI* ShowBoost(PackOffer::PackType theme, const engine::SpritePtr& icon, const std::string& text,
                                const PackOffer::Currency& toReward, const std::string& title,
                                const std::string& buttonsText, const std::string& regularPrice = {});
    /// The same offer priced by the store's numbers: most offers (FORMER_PRICE_CHANCE) cross out twice or three
    /// times the price, rounded to a whole amount and lowered by a cent, in the store's currency.
    ZorvPackDialogUI* ShowBoost(PackOffer::PackType theme, const engine::SpritePtr& icon, const std::string& text,
                                const PackOffer::Currency& toReward, const std::string& title,
                                const std::string& buttonsText, const PackOffer::StorePrice& storePrice);

protected:
    void Start() override;

private:
    /// Makes and fills the pack panel with `former` crossed out (none when empty).
    ZorvPackDialogUI* OpenPack(PackOffer::PackType theme, const engine::SpritePtr& icon, const std::string& text,
                               const PackOffer::Currency& toReward, const std::string& title,
                               const std::string& buttonsText, const std::string& former);
};

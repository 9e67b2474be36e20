#pragma once
// The pack offer panel: what the pack holds (lives before and after, boosters, infinite-life hours), the buy button
// with the price and, when the pack really is cheaper than usual, the regular price crossed out. The buy button
// reports the price text, the close button the empty text.
#include <functional>
#include <string>
#include <vector>

#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/IZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/PackOffer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Zorv {
class ZorvDialogButton;
}

class ZorvPackDialogUI : public engine::Component, public IZorvDialog {
public:
    engine::Event<const std::string&> Closed;
    engine::Ref<engine::Text> heartOld;
    engine::Ref<engine::Text> heartNew;
    engine::Ref<engine::Text> bombCount;
    engine::Ref<engine::Text> colorCount;
    engine::Ref<engine::Text> infiniteLifeText;
    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> oldPriceText;
    engine::Ref<Zorv::ZorvDialogButton> buyButton;
    /// Items that take the pack's look (images or colour items).
    std::vector<engine::Ref<engine::Component>> themedItems;
    engine::Ref<engine::Image> icon;
    engine::Ref<PlaneTweener> tweener;

    /// Ends the dialog reporting `text` (once).
    void ButtonClicked(const std::string& text);
    /// The close button: reports the empty text.
    void ClosePressed() { ButtonClicked(std::string()); }
    /// Every present themed item takes the look of `theme`.
    void SetTheme(PackOffer::PackType theme);
    void SubscribeClosed(engine::OwnerKey owner, std::function<void(const std::string&)> subscriber) override;

    /// The amount of a store price text, or a negative value when it holds none.
    static double PriceValue(const std::string& price);
    /// The crossed-out price to show for an offer at `price` whose regular price is `regularPrice`: the regular
    /// price when it is really higher, else empty (show none).
    static std::string FormerPrice(const std::string& price, const std::string& regularPrice);

private:
    bool closing_ = false;
};

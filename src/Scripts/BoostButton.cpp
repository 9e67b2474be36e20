/*
 * Shows one booster as locked, in stock or picked, and passes taps on to the booster dialog.
 * RefreshMe works out the whole look when the button is enabled and whenever BoostChanged fires,
 * and caches the lock and the count. LateUpdate uses those cached values to dim the button while
 * the booster can't be used. A tap on a locked button brings up a toast instead of the dialog.
 */
#include "Scripts/BoostButton.h"

#include "Localization/Localization.h"
#include "Scripts/BonusLevelManager.h"
#include "Scripts/BoostDialogUI.h"
#include "Scripts/BoostManager.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"

namespace {
constexpr const char* LOCKED_SPRITE = "Boosters/Buttons/Locked";
}  // namespace

void BoostButton::Awake() {
    time = TAP_GUARD;
    Zorv::ZorvButtonInteractable::Awake();
    if (!myImg) myImg = gameObject()->GetComponent<engine::Image>();
}

bool BoostButton::IsUnlocked() const {
    // While a bonus level is being played every booster counts as locked, whatever the player has
    // unlocked.
    if (BonusLevelManager::IsBonusLevelActive) return false;
    return UnlockManager::HasInstance() && UnlockManager::Instance()->IsUnlocked(myBoost);
}

void BoostButton::OnEnable() {
    if (LockedText) LockedText->SetActive(false);
    Zorv::ZorvButtonInteractable::OnEnable();
    engine::Ref<BoostButton> self = this;
    // Registered under this and removed in OnDisable, so a disabled button gets no refresh;
    // OnEnable makes up for it with its own RefreshMe call.
    BoostManager::BoostChanged.Add(this, [self] {
        if (self) self->RefreshMe();
    });
    RefreshMe();
    // Relies on the RefreshMe call above, which sets showsLock_. RefreshMe shows the picked mark
    // without looking at the lock, so a locked button has it hidden here.
    if (!showsLock_) return;
    for (const engine::Ref<engine::GameObject>& hide : {counterObj, selectedObj}) {
        if (hide) hide->SetActive(false);
    }
    if (LockedText) LockedText->SetActive(true);
}

void BoostButton::OnDisable() {
    Zorv::ZorvButtonInteractable::OnDisable();
    BoostManager::BoostChanged.Remove(this);
}

void BoostButton::RefreshMe() {
    const bool unlocked = IsUnlocked();
    showsLock_ = !unlocked;
    for (const auto& go : enableOnUnlock) {
        if (go) go->SetActive(unlocked);
    }
    for (const auto& go : disableOnUnlock) {
        if (go) go->SetActive(!unlocked);
    }
    if (myImg) {
        // The picture is chosen in steps: the constant path without a SpriteLoader, the loader's
        // locked sprite with one, and the booster's own sprite only if it is unlocked and has one.
        std::string sprite = LOCKED_SPRITE;
        if (SpriteLoader::HasInstance()) {
            const SpriteLoader* sprites = SpriteLoader::Instance();
            sprite = sprites->boostButton.locked.name;
            if (unlocked) {
                if (auto button = sprites->GetBoostButtonSprite(myBoost)) sprite = button->name;
            }
        }
        myImg->SetSprite(sprite);
    }
    BoostManager* stock = BoostManager::Instance();
    count_ = stock->GetBoostCount(myBoost);
    if (counterObj) counterObj->SetActive(unlocked && count_ > 0);
    if (counterText) counterText->SetText(Zorv::ZorvStringLib::getNumberString(count_, true));
    if (selectedObj) {
        const bool picked = BoostManager::IsPreLevel(myBoost) && stock->IsPreLevelBoostActivated(myBoost);
        selectedObj->SetActive(picked);
        // On a button with a picked mark this replaces the counter rule above: the counter gives
        // way to the mark while picked, and otherwise shows on an unlocked button even at a count
        // of 0.
        if (counterObj) counterObj->SetActive(!picked && unlocked);
    }
}

void BoostButton::LateUpdate() {
    if (!group) return;
    // Only in a level: before one every unlocked button is pressable (it picks or opens the buy panel).
    bool usable = !showsLock_;
    // These checks apply only to an in-level booster while the dialog has rules; otherwise the
    // lock alone decides. The button then needs stock, the dialog's consent and no booster in
    // flight.
    if (usable && BoostManager::IsInLevel(myBoost) && BoostDialogUI::HasInstance() && BoostDialogUI::rules() != nullptr) {
        const BoostDialogUI* dialog = BoostDialogUI::Instance();
        usable = count_ > 0 && dialog->CanAwardBoost(myBoost) && !dialog->IsFlying();
    }
    // The alpha is written only when the state changes, not on every LateUpdate.
    if (usable != usable_) {
        usable_ = usable;
        group->SetAlpha(usable ? 1.0f : DIMMED_ALPHA);
    }
}

void BoostButton::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    // Asks for the lock state afresh instead of using showsLock_, which may date from before the
    // last unlock.
    if (IsUnlocked()) {
        if (BoostDialogUI::HasInstance()) BoostDialogUI::Instance()->BoostButtonPressed(myBoost, transform());
        return;
    }
    ZorvToast* toast = ZorvToast::HasInstance() ? ZorvToast::Instance() : nullptr;
    // The flag is set only when the toast is really shown, so a tap while another toast is visible
    // leaves a later tap its chance. Once set, further taps on this locked button show nothing.
    if (!toastShown && toast != nullptr && !toast->IsVisible()) {
        toastShown = true;
        toast->ShowZorv(TextStrings::Get(Localization::rowIds::ID_PLAY_MORE), LOCK_TOAST_SECONDS);
    }
}

std::string BoostButton::ShownCount() const {
    // Gives an empty string while the counter is hidden, because the text is set even then and
    // would report a number the player can't see.
    if (!counterText || !counterObj || !counterObj->activeSelf()) return {};
    return counterText->text();
}

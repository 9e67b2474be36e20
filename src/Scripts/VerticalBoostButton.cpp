/*
 * Opens and closes the booster drawer on click and keeps the game's aiming touches off while the
 * drawer shows. Check is the common step after a change of visibility: it brings the touch hold,
 * the close button and the icon in line with the drawer.
 */
#include "Scripts/VerticalBoostButton.h"

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Scripts/BoostDialogUI.h"

void VerticalBoostButton::Awake() {
    Zorv::ZorvButtonInteractable::Awake();
    if (myTweener) myTweener->gameObject()->SetActive(false);
}

void VerticalBoostButton::OnEnable() {
    Zorv::ZorvButtonInteractable::OnEnable();
    Check();
}

void VerticalBoostButton::OnDestroy() {
    // Gives the touches back before the button goes, or the level would stay without aiming.
    HoldAim(false);
    Zorv::ZorvButtonInteractable::OnDestroy();
}

bool VerticalBoostButton::IsVisible() const { return myTweener && myTweener->gameObject()->activeInHierarchy(); }

void VerticalBoostButton::Check() {
    const bool visible = IsVisible();
    HoldAim(visible);
    if (closeButton) closeButton->SetActive(visible);
    if (icon) icon->SetSprite(visible ? close : open);
}

void VerticalBoostButton::HoldAim(bool hold) {
    // Only what this drawer took is given back: a peek or a certain win keeps touches off on its own account.
    GameplayController* level = BoostDialogUI::rules();
    if (level == nullptr) {
        // Without a level the claim is void; keeping it would switch touches on in a later level.
        holdsAim_ = false;
        return;
    }
    // If touches are already off, no claim is made, so closing the drawer leaves them off.
    if (hold && !holdsAim_ && level->IsGameTouchActive) {
        holdsAim_ = true;
        level->IsGameTouchActive = false;
    } else if (!hold && holdsAim_) {
        holdsAim_ = false;
        if (!level->IsPeeking && !level->IsGameAboutToWin()) level->IsGameTouchActive = true;
    }
}

void VerticalBoostButton::OnClick() {
    Zorv::ZorvButtonInteractable::OnClick();
    if (!myTweener) return;
    if (myTweener->gameObject()->activeSelf()) {
        Close();
        return;
    }
    // The drawer must be active before Check, which reads its visibility.
    myTweener->gameObject()->SetActive(true);
    myTweener->ShowAnimated();
    Check();
}

void VerticalBoostButton::Close() {
    if (!myTweener || !myTweener->gameObject()->activeSelf()) return;
    if (icon) icon->SetSprite(open);
    engine::Ref<VerticalBoostButton> self = this;
    // The drawer stays active during the animation, so touches return only when it ends. By then
    // the button or drawer may be gone, hence the tests in the callback.
    myTweener->Hide(true, [self] {
        if (!self || !self->myTweener) return;
        self->myTweener->gameObject()->SetActive(false);
        self->Check();
    });
}

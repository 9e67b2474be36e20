/*
 * Runs the three-box carousel. Show slides the boxes in from the right, moveToFirst shifts them
 * one place left after a claim, and Rebind then gives them new tiers and turns the box references
 * so that currentTierBox is again the leftmost. They read the tier from the manager, which must
 * already have advanced when moveToFirst is called. ZorvUpdate refreshes the countdown and ends
 * the screen through the same Close as the button.
 */
#include "EndlessTreasure/ET_UI.h"

#include "EndlessTreasure/ET_Box.h"
#include "EndlessTreasure/ET_Constants.h"
#include "EndlessTreasure/EndlessTreasureManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace EndlessTreasure {

namespace {

// Tiers count from 1 and the list from 0. The index is not checked, so callers must keep the tier
// within 1 to TierCount().
const ET_Constants::TreasureBoxData& Tier(int tier) {
    return ET_Constants::Treasures()[static_cast<size_t>(tier - 1)];
}

int CurrentTier() {
    return EndlessTreasureManager::HasInstance() ? EndlessTreasureManager::Instance()->CurrentTier() : 1;
}

}  // namespace

namespace {

// The boxes and their anchors share one parent, so their anchored positions compare; world positions are not laid
// out yet on the frame the screen is made.
engine::Vec2 Anchored(engine::Transform* t) {
    engine::RectTransform* rect = engine::RectTransform::Of(t);
    return rect ? rect->anchoredPosition() : engine::Vec2{};
}

void Place(ET_Box* box, engine::Vec2 at) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(box)) rect->SetAnchoredPosition(at);
}

}  // namespace

void ET_UI::Slide(ET_Box* box, engine::Transform* to, float seconds, bool rebind) {
    if (box == nullptr || to == nullptr) return;
    engine::Ref<ET_UI> self(this);
    engine::Tween::MoveAnchored(box->gameObject(), Anchored(to), seconds).Delay(SLIDE_WAIT).OnComplete([self, rebind] {
        if (self && rebind) self->Rebind();
    });
}

void ET_UI::Show() {
    closing_ = false;
    if (tweener) tweener->Show();
    if (!pos1 || !pos2 || !pos3 || !currentTierBox || !lockedTierBox1 || !lockedTierBox2) return;
    // The boxes come in from the right, one after another.
    const engine::Vec2 offscreen{(Anchored(pos3.get()).x - Anchored(pos1.get()).x) * 1.5f, 0.0f};
    Place(currentTierBox.get(), Anchored(pos1.get()) + offscreen);
    Place(lockedTierBox1.get(), Anchored(pos2.get()) + offscreen);
    Place(lockedTierBox2.get(), Anchored(pos3.get()) + offscreen);

    const int count = ET_Constants::TierCount();
    const int t = CurrentTier();
    currentTierBox->SetData(Tier(t), false);
    // The slides start together and differ in length: with the 0.15 wait the boxes arrive after
    // 0.4, 0.65 and 0.9 seconds.
    Slide(currentTierBox.get(), pos1.get(), 0.25f, false);
    if (t < count) {
        lockedTierBox1->SetData(Tier(t + 1), true);
        Slide(lockedTierBox1.get(), pos2.get(), 0.5f, false);
    } else {
        lockedTierBox1->Hide();
    }
    if (t + 1 < count) {
        lockedTierBox2->SetData(Tier(t + 2), true);
        Slide(lockedTierBox2.get(), pos3.get(), 0.75f, false);
    } else {
        lockedTierBox2->Hide();
    }
}

void ET_UI::moveToFirst() {
    if (!currentTierBox || !lockedTierBox1 || !lockedTierBox2 || !pos4) return;
    const int count = ET_Constants::TierCount();
    const int t = CurrentTier();
    currentTierBox->Hide();
    Place(currentTierBox.get(), Anchored(pos4.get()));
    // The last box that still has a tier carries the rebind. With 25 tiers, t = 25 gives it to
    // this slide, t = 24 to the next, and a smaller t to the claimed box, which stays hidden until
    // SetData activates it.
    Slide(lockedTierBox1.get(), pos1.get(), ROTATE_SECONDS, t == count);
    if (t < count) {
        Slide(lockedTierBox2.get(), pos2.get(), ROTATE_SECONDS, t + 1 == count);
    } else {
        lockedTierBox2->Hide();
    }
    if (t + 1 < count) {
        Slide(currentTierBox.get(), pos3.get(), ROTATE_SECONDS, true);
    } else {
        currentTierBox->Hide();
    }
}

void ET_UI::Rebind() {
    const int count = ET_Constants::TierCount();
    const int t = CurrentTier();
    if (t > count || !currentTierBox || !lockedTierBox1 || !lockedTierBox2) return;
    // After tier 5 is claimed, t is 6: the box that showed 6 locked is bound unlocked, the next
    // gets 7 and the claimed box gets 8.
    lockedTierBox1->SetData(Tier(t), false);
    if (t < count) lockedTierBox2->SetData(Tier(t + 1), true);
    if (t + 1 < count) currentTierBox->SetData(Tier(t + 2), true);
    // The references turn only after the SetData calls, which still use the old roles; the local
    // copy keeps the claimed box when currentTierBox is overwritten.
    engine::Ref<ET_Box> claimed = currentTierBox;
    currentTierBox = lockedTierBox1;
    lockedTierBox1 = lockedTierBox2;
    lockedTierBox2 = claimed;
}

void ET_UI::ZorvUpdate() {
    if (closing_) return;
    const Zorv::TimeSpan left =
        EndlessTreasureManager::HasInstance() ? EndlessTreasureManager::Instance()->RemainingTime() : Zorv::TimeSpan();
    if (timerText) timerText->Set(ZorvExtensions::ToZorvString(left));
    // Closes with up to a second left. Later updates return early, since Close sets closing_.
    if (left.TotalSeconds() <= 1.0) Close();
}

void ET_UI::Close() {
    if (closing_) return;
    closing_ = true;
    engine::Ref<engine::GameObject> screen(gameObject());
    // Runs after the closing tween, or at once without one. It captures the screen object instead
    // of this component, which is destroyed along with it.
    auto finish = [screen] {
        if (screen) engine::Object::Destroy(screen.get());
        if (EndlessTreasureManager::HasInstance()) EndlessTreasureManager::Instance()->ClosePopUp();
    };
    if (tweener) {
        tweener->Close(finish);
    } else {
        finish();
    }
}

}  // namespace EndlessTreasure

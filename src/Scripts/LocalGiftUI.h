#pragma once
// The map's timed local gift button: it counts down on the game clock, reads "Ready" once the gift is due, opens a
// countdown dialog when tapped too early and gives a random gift through the gift screen when tapped in time.
// The feature opens at level 8, where the first gift is ready at once.
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include "Scripts/GiftManager.h"

class UnicodeManualText;
class ZorvDialogUI;

class LocalGiftUI : public Zorv::ZorvUpdater {
public:
    static constexpr int UNLOCK_LEVEL = 8;

    // Scene settings.
    engine::Ref<UnicodeManualText> timerText;
    engine::Ref<engine::Image> icon;

    bool isGiftReady = false;
    /// The countdown dialog this button opened, while it stands.
    engine::Ref<ZorvDialogUI> zorvDialogUI;

    void MarkGiftAsReady();
    void ZorvUpdate() override;
    /// Bound to the button's tap.
    void ButtonClicked();
    void AwardGift();
    void GiveRandomGift();
    static int GetMyQuantity(GiftManager::GiftType kind);

protected:
    void Start() override;
};

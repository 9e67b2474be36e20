/*
 * Each tick settles on one of three displays, tried in this order: infinite life, full lives, or
 * the countdown to the next life. The same tick pays out refill periods that have come due, so
 * lives return through this widget's update. The isFull flag carries the previous state between
 * ticks, which lets the code notice the moment the lives drop below the cap.
 */
#include "Scripts/LifeTimer.h"

#include "Localization/Localization.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/ZorvEventManager.h"
#include "ZorvLib/Core/ZorvExtensions.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"

const char* LifeTimer::EVENT_LIFE_TIMER() { return ItemManager::EVENT_LIFE_TIMER; }

void LifeTimer::ZorvUpdate() {
    ItemManager* items = ItemManager::Instance();
    if (items == nullptr) return;
    // This branch returns before the refill code, so periods due on the timer are not paid out
    // here while infinite life lasts.
    if (items->HasInfiniteLife()) {
        ShowTimer(ZorvExtensions::ToZorvString(items->GetInfiniteTimeRemaining()), false);
        if (heartIcon && !infiniteIcon.empty()) {
            ShowHeart(infiniteIcon);
            ShowCount("");
        } else {
            ShowCount(INFINITY_TEXT);
        }
        return;
    }
    if (heartIcon && !normalIcon.empty()) ShowHeart(normalIcon);
    if (ShowLivesOrFull(*items)) return;
    Zorv::ZorvEventManager* timers = ItemManager::Timers();
    if (timers == nullptr) return;
    if (isFull) {
        // The lives have just left full: the first life back takes a whole period from now.
        isFull = false;
        timers->ResetEvent(EVENT_LIFE_TIMER());
    }
    // Lives that came back show at once, not a tick later.
    if (AddLifesFromTimer() && ShowLivesOrFull(*items)) return;
    ShowTimer(ZorvExtensions::ToZorvString(timers->GetTimeRemaining(EVENT_LIFE_TIMER())), false);
}

bool LifeTimer::ShowLivesOrFull(ItemManager& items) {
    // The count is written before the full check, so a caller that gets false has already
    // refreshed the number.
    ShowCount(std::to_string(items.GetLife()));
    if (!items.IsLifeFull()) return false;
    ShowTimer(TextStrings::Get(Localization::rowIds::ID_FULL), true);
    isFull = true;
    return true;
}

bool LifeTimer::AddLifesFromTimer() {
    Zorv::ZorvEventManager* timers = ItemManager::Timers();
    // Without a timer manager nothing counts as due, and the tick falls through to the plain
    // countdown.
    const int due = timers != nullptr ? timers->GetReadyCount(EVENT_LIFE_TIMER(), 0) : 0;
    if (due <= 0) return false;
    ItemManager::Instance()->AddLife(due, true, false);
    return true;
}

void LifeTimer::ShowHeart(const std::string& sprite) {
    if (heartIcon->sprite() == nullptr || heartIcon->sprite()->name() != sprite) heartIcon->SetSprite(sprite);
}

void LifeTimer::ShowCount(const std::string& text) {
    if (lifeCountText && lifeCountText->Get() != text) lifeCountText->Set(text);
}

void LifeTimer::ShowTimer(const std::string& text, bool translated) {
    if (!lifeTimerText) return;
    // Only the text is compared, so an unchanged countdown string costs no label update.
    if (lifeTimerText->GetText() == text) return;
    if (translated) {
        lifeTimerText->SetUnicode(text);
    } else {
        lifeTimerText->SetPlain(text);
    }
}

/*
 * Fills one shared panel for each kind of unlock. The themes and animals go through ShowItem,
 * while boosters and dragon meetings set their own texts; all of them store onClose and then call
 * Show, which opens the panel, plans the figure and starts the timer that closes it. Close, called
 * from outside or by that timer, cancels the plans, clears the stage and runs onClose once the
 * panel has closed.
 */
#include "Scripts/Map/UnlockUI.h"

#include <utility>

#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void UnlockUI::SetTexts(bool unlocked, std::optional<int> level, const std::string& name) {
    // Without a level there is nothing to put into the "meet at level" line, so a locked item
    // without one is presented like an unlocked one.
    if (unlocked || !level) {
        if (titleText) titleText->Refresh();
        if (descriptionText) descriptionText->Set(name);
        return;
    }
    if (titleText) titleText->Set(name);
    if (descriptionText) descriptionText->Set(TextStrings::GetFmt(Localization::rowIds::ID_MEET_AT_LEVEL, *level));
}

template <class Item>
void UnlockUI::ShowItem(Item toUnlock, const std::optional<UnlockTable<Item>>& table, std::function<void()> close) {
    SetTexts(UnlockManager::Instance()->IsUnlocked(toUnlock), UnlockLevelIn(table, toUnlock), Extensions::GetName(toUnlock));
    // Replaces the action of an earlier announcement without running it.
    onClose = std::move(close);
    engine::Ref<UnlockUI> self(this);
    Show([self, toUnlock] {
        // The stage is filled from this delayed callback because Show empties the stage on its
        // way; filling it earlier would lose the figure.
        if (self && self->stage) self->stage->Show(toUnlock);
    }, false);
}

void UnlockUI::UnlockAnimal(Animals toUnlock, std::function<void()> close) {
    ZorvLog::Info("UnlockAnimal:  " + Zorv::ZorvEnum::ToText(toUnlock));
    ShowItem(toUnlock, UnlockManager::Instance()->animalUnlockMap, std::move(close));
}

void UnlockUI::UnlockCharacterTheme(CharacterTheme toUnlock, std::function<void()> close) {
    ShowItem(toUnlock, UnlockManager::Instance()->characterThemeUnlockMap, std::move(close));
}

void UnlockUI::UnlockDragonTheme(DragonTheme toUnlock, std::function<void()> close) {
    ShowItem(toUnlock, UnlockManager::Instance()->dragonThemeUnlockMap, std::move(close));
}

void UnlockUI::UnlockBabyBirdTheme(BabyBirdTheme toUnlock, std::function<void()> close) {
    ShowItem(toUnlock, UnlockManager::Instance()->babyBirdThemeUnlockMap, std::move(close));
}

void UnlockUI::UnlockBoost(BoostType toUnlock, std::function<void()> close) {
    boostKind = toUnlock;
    if (boostItem && SpriteLoader::HasInstance()) {
        const std::optional<SpriteHandle> icon = SpriteLoader::Instance()->GetBoostIconSprite(toUnlock);
        boostItem->SetSprite(icon ? icon->name : std::string());
        boostItem->SetPreserveAspect(true);
    }
    UnlockManager* unlocks = UnlockManager::Instance();
    const std::optional<int> level = UnlockLevelIn(unlocks->boostUnlockMap, toUnlock);
    // Unlike the other items, a booster has its name as title in both cases; only the description
    // changes with its state.
    if (titleText) titleText->Set(Extensions::GetName(toUnlock));
    if (descriptionText) {
        descriptionText->Set(unlocks->IsUnlocked(toUnlock) || !level
                                 ? Extensions::GetDescription(toUnlock)
                                 : TextStrings::GetFmt(Localization::rowIds::ID_MEET_AT_LEVEL, *level));
    }
    onClose = std::move(close);
    // No callback, since a booster has no stage figure; the flag turns its icon on instead.
    Show(nullptr, true);
}

void UnlockUI::ShowDragonMeet(DragonTheme toShow, const std::string& title, const std::string& desc) {
    if (titleText) titleText->Set(title);
    if (descriptionText) descriptionText->Set(desc);
    // Clears an action left by an earlier announcement, which would otherwise run when this one
    // closes.
    onClose = nullptr;
    engine::Ref<UnlockUI> self(this);
    Show([self, toShow] {
        if (self && self->stage) self->stage->Show(toShow);
    }, false);
}

void UnlockUI::Show(std::function<void()> onShow, bool isBoost) {
    if (boostItem) boostItem->gameObject()->SetActive(isBoost);
    if (stage) stage->CloseAll();
    float showTime = 0.0f;
    if (myTweener) {
        myTweener->gameObject()->SetActive(true);
        myTweener->Show();
        showTime = myTweener->showTime;
    }
    engine::Ref<UnlockUI> self(this);
    if (onShow) {
        // With a panel show time of 0.5 s the figure comes after 0.3 s; without a panel the delay
        // is 0.
        engine::Tween::DelayedCall(gameObject(), CHARACTER_UI_OPEN_TWEEN_DELAY_MULTI * showTime, [self, onShow] {
            if (self) onShow();
        }, true);
    }
    engine::Tween::DelayedCall(gameObject(), MAX_LIFE, [self] {
        if (self) self->Close();
    }, true);
}

void UnlockUI::Close() {
    // Comes first so that a figure still waiting for its moment cannot appear on a panel that is
    // already closing.
    engine::Tween::CancelAll(gameObject());
    if (stage) stage->CloseAll();
    // The close action is taken when the panel has closed, so that it runs once however often Close comes.
    engine::Ref<UnlockUI> self(this);
    auto done = [self] {
        if (!self) return;
        // onClose is emptied before the action runs, so an action that opens the next announcement
        // can store a new onClose without having it wiped here.
        if (std::function<void()> action = std::exchange(self->onClose, nullptr)) action();
    };
    if (myTweener) {
        myTweener->Close(done);
    } else {
        done();
    }
}

// Without a panel the answer is false, even while an announcement's timer runs.
bool UnlockUI::IsOpen() const { return myTweener && myTweener->gameObject()->activeSelf(); }

// Drops the planned figure and the automatic close; onClose is neither run nor cleared here.
void UnlockUI::OnDisable() { engine::Tween::CancelAll(gameObject()); }

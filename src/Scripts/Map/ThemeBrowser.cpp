/*
 * Turns a tab and an index into what the themes screen displays. ShowItem clears the controls,
 * wraps index into the selected tab's order and passes that theme to the matching Set overload,
 * which asks UnlockManager for the lock state and fills name, markers and stage. Next and Prev
 * move index, SelectClicked changes BubbleThemeManager, and all three end in ShowItem. The
 * clearing must come first, because the Set overloads do not switch off every control they leave
 * unused.
 */
#include "Scripts/Map/ThemeBrowser.h"

#include "Scripts/Map/MapThemeStage.h"
#include "Scripts/Theme/BubbleThemeManager.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
using Row = Localization::rowIds;

// Unbound references are skipped, so a screen may leave out any of these controls.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

std::string ThemeBrowser::GetName(TabType tab) {
    switch (tab) {
        case TabType::CHARACTER: return TextStrings::Get(Row::ID_CHARACTER);
        case TabType::BABY_BIRD: return TextStrings::Get(Row::ID_BUBBLE_BIRD);
        case TabType::DRAGON: return TextStrings::Get(Row::ID_DRAGON);
        case TabType::ANIMALS: return TextStrings::Get(Row::ID_SPY);
        default: return {};
    }
}

const char* ThemeBrowser::TabName(TabType tab) {
    switch (tab) {
        case TabType::NONE: return "NONE";
        case TabType::CHARACTER: return "CHARACTER";
        case TabType::BABY_BIRD: return "BABY_BIRD";
        case TabType::DRAGON: return "DRAGON";
        case TabType::ANIMALS: return "ANIMALS";
    }
    return "NONE";
}

void ThemeBrowser::ShowItemClose() {
    Show(lockObj, false);
    Show(selectedObj, false);
    Show(selectObj, false);
    if (closeKeepsImageAndName) return;
    if (lockedImg) lockedImg->gameObject()->SetActive(false);
    if (nameText) nameText->Set("");
}

void ThemeBrowser::ShowItem() {
    ShowItemClose();
    auto wrap = [this](size_t n) {
        // The second modulo handles negative values: with 7 items, -1 becomes 6 and 7 becomes 0.
        // The result is stored back, so an index of 8 kept from a longer tab becomes 2 among the 6
        // dragons.
        index = (index % static_cast<int>(n) + static_cast<int>(n)) % static_cast<int>(n);
        return static_cast<size_t>(index);
    };
    switch (selectedTab) {
        case TabType::CHARACTER: Set(characterOrder[wrap(characterOrder.size())]); break;
        case TabType::BABY_BIRD: Set(babyBirdOrder[wrap(babyBirdOrder.size())]); break;
        case TabType::DRAGON: Set(dragonOrder[wrap(dragonOrder.size())]); break;
        case TabType::ANIMALS: Set(animalsOrder[wrap(animalsOrder.size())]); break;
        case TabType::NONE: break;
    }
}

void ThemeBrowser::Next() {
    ++index;
    ShowItem();
}

void ThemeBrowser::Prev() {
    --index;
    ShowItem();
}

void ThemeBrowser::SelectClicked() {
    BubbleThemeManager* themes = BubbleThemeManager::Instance();
    if (selectedTab == TabType::DRAGON) {
        // Relies on ShowItem having wrapped index already: a negative value cast to size_t would
        // pick a different item from the one shown.
        themes->SetTheme(dragonOrder[static_cast<size_t>(index) % dragonOrder.size()]);
    } else if (selectedTab == TabType::CHARACTER) {
        themes->SetTheme(characterOrder[static_cast<size_t>(index) % characterOrder.size()]);
    } else {
        ZorvLog::Error(std::string("Unknown tab: ") + TabName(selectedTab) + " pressing select button");
    }
    // Shows the item again so that the select button and the selected marker follow the new
    // choice.
    ShowItem();
}

void ThemeBrowser::SetLockDesc(std::optional<int> level) {
    if (!lockDesc) return;
    std::string text = TextStrings::Get(Row::ID_LEVEL);
    // Without a known level the text is the bare word for level, with no number.
    if (UnlockManager::HasInstance() && level) text.append(" ").append(std::to_string(*level));
    lockDesc->Set(text);
}

std::string ThemeBrowser::Silhouette(CharacterTheme t) const {
    switch (t) {
        case CharacterTheme::Bear: return characterLockedIcon.bear;
        case CharacterTheme::Cat: return characterLockedIcon.cat;
        case CharacterTheme::Fox: return characterLockedIcon.fox;
        case CharacterTheme::Rabbit: return characterLockedIcon.rabbit;
        case CharacterTheme::Squirrel: return characterLockedIcon.squirrel;
        case CharacterTheme::Raccoon: return characterLockedIcon.raccoon;
        // Random ends up here and has no silhouette of its own.
        default: return {};
    }
}

void ThemeBrowser::Set(CharacterTheme t) {
    if (nameText) nameText->Set(Extensions::GetName(t));
    UnlockManager* unlocks = UnlockManager::Instance();
    if (unlocks->IsUnlocked(t)) {
        // Needed because ShowItemClose leaves the silhouette up when closeKeepsImageAndName is
        // set.
        if (lockedImg) lockedImg->gameObject()->SetActive(false);
        if (stage) stage->Show(t);
        // With markChosenCharacter off this is false for every theme, so even the current
        // character offers the select button.
        const bool chosen = markChosenCharacter && BubbleThemeManager::Instance()->charTheme == t;
        Show(selectedObj, chosen);
        Show(selectObj, !chosen);
        return;
    }
    // The stage is emptied so that the silhouette stands in for the locked character.
    if (stage) stage->CloseAll();
    Show(lockObj, true);
    if (lockedImg) {
        lockedImg->SetSprite(Silhouette(t));
        lockedImg->gameObject()->SetActive(true);
    }
    SetLockDesc(UnlockLevelIn(unlocks->characterThemeUnlockMap, t));
}

void ThemeBrowser::Set(DragonTheme t) {
    if (nameText) nameText->Set(Extensions::GetName(t));
    UnlockManager* unlocks = UnlockManager::Instance();
    if (unlocks->IsUnlocked(t)) {
        // Dragons do not consult markChosenCharacter, so the current one is marked in both
        // variants.
        const bool chosen = BubbleThemeManager::Instance()->dragTheme == t;
        Show(selectedObj, chosen);
        Show(selectObj, !chosen);
    } else {
        Show(lockObj, true);
        SetLockDesc(UnlockLevelIn(unlocks->dragonThemeUnlockMap, t));
    }
    // Runs for locked dragons too: they appear on the stage beside their lock marker, unlike
    // locked characters.
    if (stage) stage->Show(t);
}

void ThemeBrowser::Set(BabyBirdTheme t) {
    if (nameText) nameText->Set(Extensions::GetName(t));
    UnlockManager* unlocks = UnlockManager::Instance();
    // Baby birds cannot be chosen, so an unlocked one leaves both select controls hidden, as
    // ShowItemClose set them.
    if (!unlocks->IsUnlocked(t)) {
        Show(lockObj, true);
        SetLockDesc(UnlockLevelIn(unlocks->babyBirdThemeUnlockMap, t));
    }
    if (stage) stage->Show(t);
}

void ThemeBrowser::Set(Animals t) {
    if (nameText) nameText->Set(Extensions::GetName(t));
    UnlockManager* unlocks = UnlockManager::Instance();
    // Same pattern as the baby birds: the lock adds a marker and a level, and the animal is staged
    // either way.
    if (!unlocks->IsUnlocked(t)) {
        Show(lockObj, true);
        SetLockDesc(UnlockLevelIn(unlocks->animalUnlockMap, t));
    }
    if (stage) stage->Show(t);
}

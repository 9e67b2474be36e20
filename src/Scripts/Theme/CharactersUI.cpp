/*
 * Runs the stage as a list of items with flags that say what is visible. A Show call clears the
 * stage and activates one matching item, which settles its own visibility, lock marker and
 * resource name. For the Random character it builds a list of unlocked items instead, and Toggle
 * steps through it. Tick supplies the only clock: Show and Toggle use the time of the latest Tick,
 * so it has to keep running for the cycle and the birds' animations to move.
 */
#include "Scripts/Theme/CharactersUI.h"

#include "Orbline/Scripts/Gameplay/Scene/VisualRandom.h"
#include "Scripts/AppConfig.h"
#include "Scripts/SpriteLoader.h"
#include "Scripts/Theme/Extensions.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSetting.h"

namespace {
// The draws below pass 4, the number of entries here, as their limit; change them together.
constexpr const char* BIRD_ANIMS[] = {"Idle", "Happy", "Sad", "Fly_Down"};
CharactersUI::Item MakeItem(CharactersUI::Item::Kind kind, int me, bool unlockedOnly, bool lockMarker) {
    CharactersUI::Item item;
    item.kind = kind;
    item.me = me;
    item.unlockedOnly = unlockedOnly;
    item.hasLockMarker = lockMarker;
    return item;
}
}  // namespace

CharactersUI::CharactersUI() {
    // The loop bounds are the highest concrete numbers of the three enums, so a new theme needs
    // its bound raised. Characters hide while locked; dragons and baby birds stay visible with a
    // lock marker.
    for (int v = 1; v <= 6; ++v) items.push_back(MakeItem(Item::Kind::Character, v, true, false));
    for (int v = 1; v <= 5; ++v) items.push_back(MakeItem(Item::Kind::Dragon, v, false, true));
    for (int v = 1; v <= 10; ++v) items.push_back(MakeItem(Item::Kind::BabyBird, v, false, true));
    // Listed by name because the animals' numbers jump from 4 to 11.
    for (Animals a : {Animals::AniObsolete1, Animals::AniObsolete2, Animals::AniObsolete3, Animals::AniObsolete4,
                      Animals::AniBlackBird, Animals::AniBlueBird, Animals::AniGreyBird, Animals::AniWhiteBird,
                      Animals::AniObsolete5})
        items.push_back(MakeItem(Item::Kind::Animal, static_cast<int>(a), false, false));
    CloseAll();
}

bool CharactersUI::Locked(const Item& item) const {
    // Without an unlock manager everything counts as unlocked.
    if (!UnlockManager::HasInstance()) return false;
    const UnlockManager& u = *UnlockManager::Instance();
    switch (item.kind) {
    case Item::Kind::Character: return !u.IsUnlocked(static_cast<CharacterTheme>(item.me));
    case Item::Kind::Dragon: return !u.IsUnlocked(static_cast<DragonTheme>(item.me));
    case Item::Kind::BabyBird: return !u.IsUnlocked(static_cast<BabyBirdTheme>(item.me));
    case Item::Kind::Animal: return !u.IsUnlocked(static_cast<Animals>(item.me));
    }
    return false;
}

void CharactersUI::CloseAll() {
    randomShown_ = false;
    // `figure` and `animation` keep their old values; only visibility is reset.
    for (Item& item : items) {
        item.shown = false;
        item.lockShown = false;
    }
}

void CharactersUI::Activate(Item& item) {
    item.shown = true;
    const bool locked = Locked(item);
    // TEST lifts the hiding only. The lock markers below depend on `locked` alone, so they still
    // show in a test configuration.
    const bool mayHide = item.unlockedOnly && !AppConfig::TEST && locked;
    switch (item.kind) {
    case Item::Kind::Character:
        if (mayHide) {
            item.shown = false;
            return;
        }
        // The name follows from the item's fixed number, so it is built once and kept across
        // closings.
        if (item.figure.empty())
            item.figure = "CharacterUI/Players/" + Zorv::ZorvEnum::ToText(static_cast<CharacterTheme>(item.me));
        return;
    case Item::Kind::Dragon:
        if (mayHide) {
            item.shown = false;
        } else if (item.figure.empty()) {
            item.figure = "CharacterUI/Dragons/" + Zorv::ZorvEnum::ToText(static_cast<DragonTheme>(item.me));
        }
        item.lockShown = item.hasLockMarker && locked;
        return;
    case Item::Kind::BabyBird:
        if (mayHide) item.shown = false;
        item.lockShown = item.hasLockMarker && locked;
        item.figure = "BabyBirds/" + Zorv::ZorvEnum::ToText(static_cast<BabyBirdTheme>(item.me));
        if (item.playDisplayAnim) {
            item.animation = BIRD_ANIMS[VisualRandom::Range(0, 4)];
            item.nextAnimAt = now_ + VisualRandom::Range(3.0f, 10.0f);
        }
        return;
    case Item::Kind::Animal: {
        if (mayHide) item.shown = false;
        // The player's animal switch can hide the figure even when it is unlocked; with no user
        // setting present it is not consulted.
        if (item.respectAnimalSetting && Zorv::ZorvSetting::HasUserSetting() &&
            !Zorv::ZorvSetting::Instance()->userSetting()->animalOn)
            item.shown = false;
        if (SpriteLoader::HasInstance()) {
            // Without a loader or an icon the figure keeps its earlier value, which is empty at
            // first.
            if (auto icon = SpriteLoader::Instance()->GetAnimalIcon(static_cast<Animals>(item.me))) item.figure = icon->name;
        }
        return;
    }
    }
}

void CharactersUI::ShowFirst(Item::Kind kind, int value, const std::string& name) {
    // Closing comes before the search, so a value without an item, such as None, leaves an empty
    // stage and an error in the log. An item that is found but hides itself leaves the stage empty
    // without that error.
    CloseAll();
    for (Item& item : items) {
        if (item.kind == kind && item.me == value) {
            Activate(item);
            return;
        }
    }
    ZorvLog::Error("No char found: " + name);
}

void CharactersUI::Show(CharacterTheme theme) {
    if (theme != CharacterTheme::Random) {
        ShowFirst(Item::Kind::Character, static_cast<int>(theme), Zorv::ZorvEnum::ToText(theme));
        return;
    }
    CloseAll();
    randomShown_ = true;
    displayItems.clear();
    // The lock state is sampled here, so a character unlocked during the cycle joins at the next
    // Show. Indices are stored, and they hold only while the order of `items` stays the same.
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == Item::Kind::Character && Extensions::IsSpecific(static_cast<CharacterTheme>(item.me)) &&
            !Locked(item))
            displayItems.push_back(i);
    }
    index = 0;
    // Shows the first figure at once instead of waiting for a tick.
    Toggle();
}

void CharactersUI::Show(DragonTheme theme) {
    // Only the character overload turns Random into a cycle; the others look every value up by its
    // number.
    ShowFirst(Item::Kind::Dragon, static_cast<int>(theme), Zorv::ZorvEnum::ToText(theme));
}
void CharactersUI::Show(BabyBirdTheme theme) {
    ShowFirst(Item::Kind::BabyBird, static_cast<int>(theme), Zorv::ZorvEnum::ToText(theme));
}
void CharactersUI::Show(Animals animal) {
    ShowFirst(Item::Kind::Animal, static_cast<int>(animal), Zorv::ZorvEnum::ToText(animal));
}

void CharactersUI::Toggle() {
    // Nothing unlocked means an empty stage, and this also keeps the modulo below from dividing by
    // zero.
    if (displayItems.empty()) return;
    lastSwitch = now_;
    for (size_t i = 0; i < displayItems.size(); ++i) {
        Item& item = items[displayItems[i]];
        if (i == index) {
            Activate(item);
        } else {
            item.shown = false;
        }
    }
    // `index` names the figure for the next call: with three entries the calls show 0, 1, 2, then
    // 0 again.
    index = (index + 1) % displayItems.size();
}

void CharactersUI::Tick(float now) {
    // Stored first, because Toggle stamps `lastSwitch` from it. The gap must exceed DELTA_SWITCH:
    // after a switch at 10.0, a tick at 11.0 does nothing and one at 11.5 switches.
    now_ = now;
    if (randomShown_ && now - lastSwitch > DELTA_SWITCH) Toggle();
    for (Item& item : items) {
        if (item.kind == Item::Kind::BabyBird && item.shown && item.playDisplayAnim && now >= item.nextAnimAt) {
            item.animation = BIRD_ANIMS[VisualRandom::Range(0, 4)];
            item.nextAnimAt = now + VisualRandom::Range(3.0f, 10.0f);
        }
    }
}

const CharactersUI::Item* CharactersUI::Shown() const {
    for (const Item& item : items) {
        // The pointer leads into `items` and is valid only until that vector is changed in size.
        if (item.shown) return &item;
    }
    return nullptr;
}

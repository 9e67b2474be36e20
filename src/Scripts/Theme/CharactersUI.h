#pragma once
// The shared stage a theme is shown on outside a level (the themes screen, the unlock announcement, the level
// help): one figure at a time, a character, a dragon, a baby bird or an animal, or for the Random character a
// cycle through the unlocked characters (one a second, checked on a half-second tick). Each item decides when it
// is shown whether it may show (a locked theme can hide itself or show its lock marker) and names its animated
// body's resource, which the screen loads on demand.
#include <string>
#include <vector>

#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"

class CharactersUI {
public:
    static constexpr float DELTA_SWITCH = 1.0f;
    static constexpr float TICK = 0.5f;

    /// One display item of the stage.
    struct Item {
        enum class Kind { Character, Dragon, BabyBird, Animal } kind = Kind::Character;
        int me = 0;
        bool unlockedOnly = false;
        bool hasLockMarker = false;
        bool playDisplayAnim = true;
        bool respectAnimalSetting = true;
        // What the item shows now.
        bool shown = false;
        bool lockShown = false;
        /// The animated body's resource ("CharacterUI/Players/Fox"); an animal's icon sprite; empty until shown.
        std::string figure;
        /// The baby bird's display animation, and when it changes next.
        std::string animation;
        float nextAnimAt = 0.0f;
    };

    /// A stage with one item per concrete theme and animal (the screens' default content).
    CharactersUI();

    void CloseAll();
    void Show(CharacterTheme theme);
    void Show(DragonTheme theme);
    void Show(BabyBirdTheme theme);
    void Show(Animals animal);
    /// The throttled tick at game time `now`: the Random cycle and the birds' display animations.
    void Tick(float now);

    std::vector<Item> items;
    /// The item shown (null when the stage is empty).
    const Item* Shown() const;
    bool randomShown() const { return randomShown_; }
    /// The Random cycle's items (indices into items).
    const std::vector<size_t>& cycle() const { return displayItems; }

private:
    void ShowFirst(Item::Kind kind, int value, const std::string& name);
    void Activate(Item& item);
    void Toggle();
    bool Locked(const Item& item) const;

    std::vector<size_t> displayItems;
    float now_ = 0.0f;
    float lastSwitch = -2.0f;
    size_t index = 0;
    bool randomShown_ = false;
};

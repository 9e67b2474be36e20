#pragma once
// The character and the dragon the player picked on the themes screen, kept across sessions in the protected
// store. A concrete theme is used as it is; Random means a random unlocked one in each level. No unlock test is made
// here: the themes screen offers only unlocked themes, and the in-level picker decides what to do with the choice.
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "engine/core/Event.h"

class BubbleThemeManager : public Zorv::ZorvSingleton<BubbleThemeManager> {
public:
    static constexpr const char* PP_KEY_CHARACTER_THEME = "CharacterTheme";
    static constexpr const char* PP_KEY_DRAGON_THEME = "DragonTheme";

    /// Raised after every change.
    static inline engine::Event<> ThemeChanged;

    /// The chosen character: None only before the first restore, Random by default afterwards.
    CharacterTheme charTheme = CharacterTheme::None;
    /// The chosen dragon, by the same rules.
    DragonTheme dragTheme = DragonTheme::None;

    /// Restores both choices (each written back to its key, so a first start stores Random for both).
    void Initialize();
    /// Chooses a character (None chooses Random) and stores it.
    void SetTheme(CharacterTheme value);
    /// Chooses a dragon (None chooses Random) and stores it.
    void SetTheme(DragonTheme value);
    /// Turns a None in either field into Random.
    void CheckTheme();
};

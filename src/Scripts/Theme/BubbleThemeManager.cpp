/*
 * Keeps the chosen character and dragon in memory and in the protected store. Restoring goes
 * through the same setters as a player's pick, so every path replaces None with Random, writes the
 * key and raises ThemeChanged. Each setter also fills in the other field when it is still None,
 * but in memory only, so listeners never see None after a change.
 */
#include "Scripts/Theme/BubbleThemeManager.h"

#include <string>

#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/storage/ObscuredPrefs.h"

namespace {

// A stored number that names no theme (a damaged or foreign save) is read as no choice, which becomes Random.
template <class Theme>
Theme ReadTheme(const char* key) {
    const int stored = engine::ObscuredPrefs::GetInt(key, 0);
    // Both enums have int as their fixed underlying type, so the cast is well defined for any
    // stored number; the name check then decides. For a character, 100 passes as Random and 7 is
    // refused.
    const auto theme = static_cast<Theme>(stored);
    if (Zorv::ZorvEnum::NameOf(theme)) return theme;
    ZorvLog::Warn(std::string("BubbleThemeManager: stored ") + key + " " + std::to_string(stored) +
                  " names no theme; Random is used");
    // Zero is None in both enums. SetTheme turns it into Random and writes that back, so the bad
    // number does not survive the restore.
    return static_cast<Theme>(0);
}

}  // namespace

void BubbleThemeManager::Initialize() {
    // On the first restore this call sets the dragon to Random in memory but leaves its key alone,
    // so the next line can still read the stored dragon. ThemeChanged is raised twice: with Cat
    // and DragonGreen stored, listeners see Cat with Random first, then Cat with DragonGreen.
    SetTheme(ReadTheme<CharacterTheme>(PP_KEY_CHARACTER_THEME));
    SetTheme(ReadTheme<DragonTheme>(PP_KEY_DRAGON_THEME));
}

void BubbleThemeManager::SetTheme(CharacterTheme value) {
    charTheme = value == CharacterTheme::None ? CharacterTheme::Random : value;
    if (dragTheme == DragonTheme::None) dragTheme = DragonTheme::Random;
    engine::ObscuredPrefs::SetInt(PP_KEY_CHARACTER_THEME, static_cast<int>(charTheme));
    // Raised last, when field and store already agree. There is no comparison with the old value,
    // so picking the same theme again also writes and notifies.
    ThemeChanged.Invoke();
}

void BubbleThemeManager::SetTheme(DragonTheme value) {
    dragTheme = value == DragonTheme::None ? DragonTheme::Random : value;
    if (charTheme == CharacterTheme::None) charTheme = CharacterTheme::Random;
    engine::ObscuredPrefs::SetInt(PP_KEY_DRAGON_THEME, static_cast<int>(dragTheme));
    ThemeChanged.Invoke();
}

void BubbleThemeManager::CheckTheme() {
    // Changes the fields only: nothing is stored and ThemeChanged is not raised.
    if (charTheme == CharacterTheme::None) charTheme = CharacterTheme::Random;
    if (dragTheme == DragonTheme::None) dragTheme = DragonTheme::Random;
}

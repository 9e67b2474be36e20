/*
 * Maps themes, animals and boosts to the text rows that hold their display names, and boosts also
 * to their descriptions. Each overload is a plain switch that makes a new lookup per call and
 * keeps nothing, so a caller that stores the string has to ask again to get a newer text. Values
 * without a row give an empty string; whether that is also logged depends on the overload.
 */
#include "Scripts/Theme/Extensions.h"

#include "Scripts/Theme/TextLookup.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvLog.h"

using Row = Localization::rowIds;

// The row ids do not follow the enumerator names (Bear reads ID_CUTE_WITCH), so this table is the
// only link between a character and its name.
std::string Extensions::GetName(CharacterTheme theme) {
    switch (theme) {
        case CharacterTheme::Bear: return TextLookup::Get(Row::ID_CUTE_WITCH);
        case CharacterTheme::Cat: return TextLookup::Get(Row::ID_HOT_WITCH);
        case CharacterTheme::Fox: return TextLookup::Get(Row::ID_LADY_WITCH);
        case CharacterTheme::Rabbit: return TextLookup::Get(Row::ID_YOUNG_WITCH);
        case CharacterTheme::Squirrel: return TextLookup::Get(Row::ID_SQUIRREL_CHARACTER);
        case CharacterTheme::Raccoon: return TextLookup::Get(Row::ID_RACOON_CHARACTER);
        case CharacterTheme::Random: return TextLookup::Get(Row::ID_RANDOM);
        // None ends here and gives an empty name without a log line. Because of this default,
        // compilers' usual warning about unhandled enumerators stays quiet, so a new character
        // without a case would simply be blank.
        default: return {};
    }
}

std::string Extensions::GetName(DragonTheme theme) {
    switch (theme) {
        case DragonTheme::DragonRed: return TextLookup::Get(Row::ID_DRAGONRED);
        // The enumerator and the row are spelt differently; each has to be written as it is
        // declared.
        case DragonTheme::DragonVoilet: return TextLookup::Get(Row::ID_DRAGONVIOLET);
        case DragonTheme::DragonGreen: return TextLookup::Get(Row::ID_DRAGONGREEN);
        case DragonTheme::DragonQuenford: return TextLookup::Get(Row::ID_DRAGONQUENFORD);
        case DragonTheme::DragonWitch: return TextLookup::Get(Row::ID_DRAGONWITCH);
        // Shares its row with the Random character, so a change to that text shows for both.
        case DragonTheme::Random: return TextLookup::Get(Row::ID_RANDOM);
        // As with characters, None gives an empty name and no log line.
        default: return {};
    }
}

// Rows are tied to birds by this table, not by name: BirdyPink reads ID_MOBBY. Check the row's
// text before reusing an id elsewhere.
std::string Extensions::GetName(BabyBirdTheme theme) {
    switch (theme) {
        case BabyBirdTheme::BirdyPink: return TextLookup::Get(Row::ID_MOBBY);
        case BabyBirdTheme::BirdyLightGreen: return TextLookup::Get(Row::ID_GENIE);
        case BabyBirdTheme::BirdyPurple: return TextLookup::Get(Row::ID_MONKEY);
        case BabyBirdTheme::BirdyOragne: return TextLookup::Get(Row::ID_BIRDY_BLUE);
        case BabyBirdTheme::BirdyDarkGreen: return TextLookup::Get(Row::ID_BIRDY_BLUE_DRAWING);
        case BabyBirdTheme::BirdyRed: return TextLookup::Get(Row::ID_BIRDY_RED);
        case BabyBirdTheme::BirdyYellow: return TextLookup::Get(Row::ID_BIRDY_GREEN);
        case BabyBirdTheme::BirdyGreen: return TextLookup::Get(Row::ID_BIRDY_YELLOW);
        case BabyBirdTheme::DragonBlackBird: return TextLookup::Get(Row::ID_DRAGON_BIRD);
        case BabyBirdTheme::DragonPumpkinBird: return TextLookup::Get(Row::ID_DRAGON_PUMPKIN_BIRD);
        // Unlike the character and dragon overloads, this one treats None as an error: it is
        // logged and the name comes back empty. Callers that may hold None should test for it
        // first.
        default:
            ZorvLog::Error("GetName baby bird theme: " + Zorv::ZorvEnum::ToText(theme));
            return {};
    }
}

// The walking animals' enumerators say nothing about what is displayed; the row does, as with
// AniObsolete1 and ID_PANTHER. The flying ones use rows ending in _ANI, separate from the baby
// birds' rows.
std::string Extensions::GetName(Animals animal) {
    switch (animal) {
        case Animals::AniObsolete1: return TextLookup::Get(Row::ID_PANTHER);
        case Animals::AniObsolete2: return TextLookup::Get(Row::ID_GHOST);
        case Animals::AniObsolete3: return TextLookup::Get(Row::ID_KITTY);
        case Animals::AniObsolete4: return TextLookup::Get(Row::ID_BUNNY);
        case Animals::AniBlackBird: return TextLookup::Get(Row::ID_BIRDY_BLUE_ANI);
        case Animals::AniBlueBird: return TextLookup::Get(Row::ID_BIRDY_BLUE_DRAWING_ANI);
        case Animals::AniGreyBird: return TextLookup::Get(Row::ID_BIRDY_GREEN_ANI);
        case Animals::AniWhiteBird: return TextLookup::Get(Row::ID_BIRDY_RED_ANI);
        case Animals::AniObsolete5: return TextLookup::Get(Row::ID_BIRDY_YELLOW_ANI);
        // None is logged here too, as are numbers in the gap from 5 to 10.
        default:
            ZorvLog::Error("GetName Animal item theme: " + Zorv::ZorvEnum::ToText(animal));
            return {};
    }
}

std::string Extensions::GetName(BoostType boost) {
    switch (boost) {
        case BoostType::Arrow: return TextLookup::Get(Row::ID_ARROW);
        case BoostType::DoubleScore: return TextLookup::Get(Row::ID_DOUBLE_SCORE);
        case BoostType::ThreeBubbles: return TextLookup::Get(Row::ID_THREE_BUBBLE);
        // The only name with a number in it: the row is a format that receives PLUS_BALLS_COUNT.
        case BoostType::PlusBalls: return TextLookup::GetFmt(Row::ID_PLUS_BALLS, PLUS_BALLS_COUNT);
        case BoostType::Magic: return TextLookup::Get(Row::ID_MAGIC);
        case BoostType::Bomb: return TextLookup::Get(Row::ID_BOMB);
        case BoostType::PeekUp: return TextLookup::Get(Row::ID_PEEK);
        case BoostType::Fireball: return TextLookup::Get(Row::ID_FIREBALL);
        case BoostType::Snake: return TextLookup::Get(Row::ID_SNAKE);
        default:
            ZorvLog::Error("Unknown Boost Get Name: " + Zorv::ZorvEnum::ToText(boost));
            return {};
    }
}

// Covers the same boosts as GetName above, so a new boost needs a case in both switches; with only
// one, the other text is empty and an error is logged.
std::string Extensions::GetDescription(BoostType boost) {
    switch (boost) {
        case BoostType::Arrow: return TextLookup::Get(Row::ID_ARROW_DETAILS);
        case BoostType::DoubleScore: return TextLookup::Get(Row::ID_DOUBLE_DOUBLE_SCORE_DETAILS);
        case BoostType::ThreeBubbles: return TextLookup::Get(Row::ID_THREE_BUBBLE_DESCRIPTION);
        // Takes the same constant as the name, so both texts state the same number of balls.
        case BoostType::PlusBalls: return TextLookup::GetFmt(Row::ID_PLUS_BALLS_DETAILS, PLUS_BALLS_COUNT);
        case BoostType::Magic: return TextLookup::Get(Row::ID_MAGIC_DETAILS);
        case BoostType::Bomb: return TextLookup::Get(Row::ID_BOMB_DETAILS);
        case BoostType::PeekUp: return TextLookup::Get(Row::ID_PEEK_DESCRIPTION);
        case BoostType::Fireball: return TextLookup::Get(Row::ID_FIREBALL_DETAILS);
        case BoostType::Snake: return TextLookup::Get(Row::ID_SNAKE_DETAILS);
        // The message differs from GetName's, so the log tells which of the two lookups had no
        // row.
        default:
            ZorvLog::Error("Unknown Boost Get Description: " + Zorv::ZorvEnum::ToText(boost));
            return {};
    }
}

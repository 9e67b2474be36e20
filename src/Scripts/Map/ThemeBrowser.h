#pragma once
// What the themes screen and its panel-less variant share: the four theme sets in tabs (characters, baby birds,
// dragons, animals), browsed in fixed orders with wrap-around, each item shown with its name on the stage, or for
// a locked character as a silhouette with its unlock level; characters and dragons can be chosen.
#include <array>
#include <string>

#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class MapThemeStage;
class ZorvText;

/// The silhouettes of the locked characters (sprite names).
struct CharacterLockedIcons {
    std::string bear, cat, fox, rabbit, squirrel, raccoon;
};

class ThemeBrowser {
public:
    enum class TabType : int { NONE = 0, CHARACTER = 1, BABY_BIRD = 2, DRAGON = 3, ANIMALS = 4 };

    static constexpr std::array<CharacterTheme, 7> characterOrder = {
        CharacterTheme::Random, CharacterTheme::Fox,      CharacterTheme::Cat,    CharacterTheme::Rabbit,
        CharacterTheme::Bear,   CharacterTheme::Squirrel, CharacterTheme::Raccoon};
    static constexpr std::array<BabyBirdTheme, 10> babyBirdOrder = {
        BabyBirdTheme::BirdyPink,      BabyBirdTheme::DragonBlackBird, BabyBirdTheme::BirdyOragne,
        BabyBirdTheme::BirdyLightGreen, BabyBirdTheme::BirdyYellow,    BabyBirdTheme::BirdyGreen,
        BabyBirdTheme::DragonPumpkinBird, BabyBirdTheme::BirdyPurple,  BabyBirdTheme::BirdyDarkGreen,
        BabyBirdTheme::BirdyRed};
    static constexpr std::array<DragonTheme, 6> dragonOrder = {
        DragonTheme::Random,      DragonTheme::DragonRed,      DragonTheme::DragonVoilet,
        DragonTheme::DragonGreen, DragonTheme::DragonQuenford, DragonTheme::DragonWitch};
    static constexpr std::array<Animals, 9> animalsOrder = {
        Animals::AniObsolete3, Animals::AniBlackBird, Animals::AniObsolete4, Animals::AniGreyBird, Animals::AniObsolete1,
        Animals::AniObsolete5, Animals::AniObsolete2, Animals::AniBlueBird,  Animals::AniWhiteBird};

    engine::Ref<engine::Text> tabText;
    engine::Ref<engine::Image> lockedImg;
    engine::Ref<ZorvText> nameText;
    engine::Ref<ZorvText> lockDesc;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> selectedObj;
    CharacterLockedIcons characterLockedIcon;
    TabType selectedTab = TabType::NONE;
    int index = 0;
    engine::Ref<MapThemeStage> stage;

    virtual ~ThemeBrowser() = default;

    /// The tab's title: "Characters", "Bubble Bird", "Dragon", "Spy"; empty for any other value.
    static std::string GetName(TabType tab);
    /// The tab's name as the error lines spell it ("BABY_BIRD").
    static const char* TabName(TabType tab);
    /// Shows the item at `index` of the selected tab (wrapping the index into the tab's range).
    void ShowItem();
    void Next();
    void Prev();
    /// Chooses the shown character or dragon; on other tabs logs the press.
    void SelectClicked();
    /// Hides the lock marker, the select controls and the silhouette, and empties the name.
    void ShowItemClose();

    void Set(CharacterTheme t);
    void Set(DragonTheme t);
    void Set(BabyBirdTheme t);
    void Set(Animals t);

protected:
    /// The themes screen marks the chosen character; its panel-less variant offers every unlocked one.
    bool markChosenCharacter = true;
    /// The panel-less variant keeps the silhouette and the name while it closes the rest.
    bool closeKeepsImageAndName = false;

private:
    void SetLockDesc(std::optional<int> level);
    std::string Silhouette(CharacterTheme t) const;
};

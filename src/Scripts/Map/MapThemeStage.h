#pragma once
// The stage the map's panels show a theme on: the shared theme stage (CharactersUI) decides which item shows,
// whether a locked one hides, and cycles the Random character on its half-second tick; this component shows the
// item's portrait (a character's or dragon's theme picture, a baby bird's or an animal's icon) in one UI image.
#include <string>

#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/CharactersUI.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/CharacterThemeImageBlinker.h"
#include "Scripts/Theme/DragonImageBlinker.h"
#include "Scripts/Theme/DragonTheme.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"


class MapThemeStage : public engine::Component {
public:
    /// The map's panels also preview what is still locked (the announcement names the level it is met at).
    MapThemeStage();
    /// Seconds between the characters of the Random display.
    static constexpr float DELTA_SWITCH = CharactersUI::DELTA_SWITCH;

    engine::Ref<engine::Image> figure;
    /// The picture shown now; empty when the stage is empty.
    std::string shown;

    void CloseAll();
    void Show(CharacterTheme theme);
    void Show(DragonTheme theme);
    void Show(BabyBirdTheme theme);
    void Show(Animals animal);

    /// The picture of an item; empty for values without one.
    static std::string PictureOf(CharacterTheme theme);
    static std::string PictureOf(DragonTheme theme);
    static std::string PictureOf(BabyBirdTheme theme);
    static std::string PictureOf(Animals animal);
    /// The frame cyclers of the figure image (made with the first character or dragon shown).
    engine::Ref<CharacterThemeImageBlinker> characterFrames;
    engine::Ref<DragonImageBlinker> dragonFrames;
    /// The shared stage behind the picture.
    const CharactersUI& stage() const { return stage_; }

protected:
    void Update() override;

private:
    /// Shows the portrait of the stage's shown item (nothing when the stage is empty).
    void Refresh(const std::string& what = {});
    static std::string PictureOf(const CharactersUI::Item& item);
    /// Switches the frame cyclers to the item shown: the matching one restarts on its theme, the other stops.
    void Animate(const CharactersUI::Item* item);
    CharactersUI stage_;
    const CharactersUI::Item* showing_ = nullptr;
    float sinceTick_ = 0.0f;
};

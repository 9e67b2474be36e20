#pragma once
// The stage the map's panels show a theme on, in its least form: the item's portrait (a character's or dragon's
// theme picture, a baby bird's or an animal's icon) in one UI image, one item at a time. The shared animated
// stage of the theme screens takes its place once it is built.
#include <string>

#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"


class MapThemeStage : public engine::Component {
public:
    /// Seconds between the characters of the Random display.
    static constexpr float DELTA_SWITCH = 1.0f;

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

protected:
    void Update() override;

private:
    void ShowPicture(const std::string& picture, const std::string& what);
    bool cycling = false;
    float lastSwitch = 0.0f;
    int cycleIndex = 0;
};

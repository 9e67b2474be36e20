#pragma once
// The house background colours: panel backgrounds in the warm plane colour, button backgrounds in one colour that
// the first such component of the run picks at random from its palette and every later one shares, everything
// else white. Applied to the object's image on its first frame.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SetImageColor : public engine::Component {
public:
    enum class ImageColor { PlaneBackground = 0, HeaderBackground = 1, ButtonBackground = 2,
                            ScreenshotButtonBackground = 3, HelpText = 4 };

    static constexpr int MAX = 255;

    ImageColor imageColor = ImageColor::PlaneBackground;
    engine::Color planeBackgroundColor = engine::Color::FromBytes(249, 234, 224);
    std::array<engine::Color, 6> buttonBackgroundColorArr = {
        engine::Color::FromBytes(240, 240, 240), engine::Color::FromBytes(230, 230, 230),
        engine::Color::FromBytes(255, 255, 255), engine::Color::FromBytes(255, 235, 10),
        engine::Color::FromBytes(75, 255, 46),   engine::Color::FromBytes(18, 123, 255)};

    /// Shared by every instance for the run.
    static inline engine::Color buttonBackgroundColor = engine::Color::white();
    static inline bool initialized = false;

    /// The colour of this component's kind.
    engine::Color GetColor() const;

protected:
    void Awake() override;
    void Start() override;
};

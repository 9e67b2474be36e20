#pragma once
// The small social pieces other screens place: the wide login button of the sign-in panel and the leaderboard, the
// friend to beat in a level's top panel, the settings panel's social row, and the player's photo on the home
// screen. Laid out for the toolkit's 1080 x 1920 reference canvas.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class FbFriend;
class FbSettingButton;
class GameSceneController;
class MyPhotoButton;
class ZorvText;

class SocialWidgets {
public:
    SocialWidgets() = delete;

    static constexpr engine::Vec2 LOGIN_BUTTON{720.0f, 150.0f};

    struct LoginButtonParts {
        engine::GameObject* button = nullptr;
        ZorvText* label = nullptr;
    };
    /// A wide login button: its plate, the network's glyph at the left and a label beside it showing table row
    /// `row`, or, without a row, what the caller writes into `label`. The caller adds the toolkit button it needs.
    static LoginButtonParts LoginButton(engine::Transform* parent, const std::string& name, const char* plate,
                                        const char* glyph, engine::Vec2 anchor, engine::Vec2 position,
                                        const std::string& row = {});

    /// The friend to beat: a round photo with the score to pass under it, centred at `position` from the top left
    /// of `panel`; a tap with nobody to beat pauses through `scene`.
    static FbFriend* BuildFriendToBeat(engine::Transform* panel, engine::Vec2 position, GameSceneController* scene);

    /// The settings panel's social row, `width` wide, centred at `y` below the top of `window`: the player's
    /// photo in a frame and the connect / disconnect button.
    static FbSettingButton* BuildSettingRow(engine::Transform* window, float y, float width);

    /// The player's photo as a round button of `size`, with the highest level on a badge and under it.
    static MyPhotoButton* BuildPhotoButton(engine::Transform* parent, const std::string& name, engine::Vec2 anchor,
                                           engine::Vec2 position, float size);
};

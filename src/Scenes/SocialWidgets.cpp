/*
 * Assembles four small social widgets from shared parts: a wide login button, the friend to beat,
 * the settings row and the player's photo button. Two local helpers supply the framed photo and
 * the label for player names. The builders lay out the pieces and pass references to the component
 * that later writes the pictures, names and numbers into them, so a widget starts with
 * placeholders and empty texts. LoginButton is the exception: it attaches no behaviour and returns
 * its parts for the caller to complete.
 */
#include "Scenes/SocialWidgets.h"

#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvSocial/UIHelper/FbFriend.h"
#include "ZorvSocial/UIHelper/FbSettingButton.h"
#include "ZorvSocial/UIHelper/MyPhotoButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Parts = RewardScreenParts;

constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 LEFT{0.0f, 0.5f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
const Color WHITE = Color::white();

constexpr const char* PLACEHOLDER = "Social/Avatar1";
constexpr const char* FRAME = "Frames/Default";

// These fit the 720 x 150 plate. The glyph covers 38 to 142 from the left edge; the label is
// centred 60 right of the middle and covers 160 to 680. That leaves 18 between them and 40 at the
// right. Change them together.
constexpr Vec2 LOGIN_GLYPH_POSITION{90.0f, 6.0f};
constexpr Vec2 LOGIN_GLYPH_SIZE{104.0f, 104.0f};
constexpr Vec2 LOGIN_LABEL_POSITION{60.0f, 6.0f};
constexpr Vec2 LOGIN_LABEL_SIZE{520.0f, 110.0f};

// The friend to beat fits between the star bar and the shot counter of the top panel.
constexpr float FRIEND_PHOTO = 92.0f;
// Wider than the 92 of the photo, so the pill sticks out by 29 on both sides.
constexpr Vec2 FRIEND_SCORE_SIZE{150.0f, 40.0f};

// The framed photo needs 104 x 1.18 = about 123 and the button 112, so both fit in the row's
// height.
constexpr float SETTING_ROW_HEIGHT = 150.0f;
constexpr float SETTING_PHOTO = 104.0f;
constexpr Vec2 SETTING_BUTTON{420.0f, 112.0f};

/// A round photo: the placeholder under the player's or a friend's picture, and the frame around it.
engine::Image* Photo(engine::Transform* parent, const std::string& name, const char* placeholder, Vec2 anchor,
                     Vec2 position, float size) {
    engine::Image* photo = Parts::Picture(parent, name, placeholder, anchor, position, {size, size});
    // The frame is a child of the photo, so it moves and hides with it. BuildSettingRow looks it
    // up by the name "Frame" and uses the result directly, so the name must not change here alone.
    Parts::Picture(photo->transform(), "Frame", FRAME, CENTER, {0.0f, 0.0f}, {size * 1.18f, size * 1.18f});
    return photo;
}

/// A plain-text label: what it shows may be another player's name, never mark-up.
engine::Text* PlainLabel(engine::Transform* parent, const std::string& name, int size, Vec2 anchor, Vec2 position,
                         Vec2 box, float outline) {
    GameObject* go = UiBuilder::Rect(name, parent, anchor, CENTER, position, box)->gameObject();
    engine::Text* text = UiBuilder::AddText(go, "", UiBuilder::BODY_FONT, size, WHITE, TextAnchor::MiddleCenter,
                                            outline);
    text->SetSupportRichText(false);
    // Long names may shrink to half the size: a label of 26 goes down to 13.
    text->SetBestFit(true, size / 2, size);
    return text;
}

}  // namespace

// Builds the looks of a login button and answers its object and label. Nothing happens on a tap
// until the caller adds a button component to `button`.
SocialWidgets::LoginButtonParts SocialWidgets::LoginButton(engine::Transform* parent, const std::string& name,
                                                           const char* plate, const char* glyph, Vec2 anchor,
                                                           Vec2 position, const std::string& row) {
    LoginButtonParts parts;
    parts.button = Parts::ButtonObject(parent, name, plate, anchor, position, LOGIN_BUTTON);
    engine::Transform* t = parts.button->transform();
    Parts::Picture(t, "Glyph", glyph, LEFT, LOGIN_GLYPH_POSITION, LOGIN_GLYPH_SIZE);
    // Without a row the label is a plain one that the caller fills through `label`; with a row it
    // takes its text from the table. Position, size and font are the same in both cases, so the
    // buttons line up.
    if (row.empty()) {
        parts.label = Parts::Label(t, "Label", UiBuilder::TITLE_FONT, 48, WHITE, CENTER, LOGIN_LABEL_POSITION,
                                   LOGIN_LABEL_SIZE, 4.0f);
    } else {
        parts.label = Parts::RowLabel(t, "Label", row, UiBuilder::TITLE_FONT, 48, WHITE, CENTER, LOGIN_LABEL_POSITION,
                                      LOGIN_LABEL_SIZE, 4.0f);
    }
    return parts;
}

// The root is an invisible button of the photo's size. Photo and score pill are separate children
// of it, so the photo can be hidden while the pill and the tap area remain.
FbFriend* SocialWidgets::BuildFriendToBeat(engine::Transform* panel, Vec2 position, GameSceneController* scene) {
    auto* root = UiBuilder::Rect("FriendToBeat", panel, {0.0f, 1.0f}, CENTER, position, {FRIEND_PHOTO, FRIEND_PHOTO});
    UiBuilder::AddButton(root->gameObject(), "");
    // Makes the button's own image invisible while leaving it in place to take taps. It has to
    // follow AddButton, since the image is used without a check.
    root->gameObject()->GetComponent<engine::Image>()->SetColor(Color::clear());
    auto* widget = root->gameObject()->AddComponent<FbFriend>();
    widget->photo = Photo(root, "Photo", PLACEHOLDER, CENTER, {0.0f, 0.0f}, FRIEND_PHOTO);
    // A child of the photo, so it disappears with it; 84 wide, which keeps it 4 inside the photo
    // on both sides.
    widget->myName = PlainLabel(widget->photo->transform(), "Name", 26, CENTER, {0.0f, 0.0f},
                                {FRIEND_PHOTO - 8.0f, 44.0f}, 3.0f);
    // Centred 10 below the root's bottom edge and 40 high, so it overlaps the photo by 10 and
    // hangs 30 below it. Allow for that when placing the widget.
    GameObject* pill = UiBuilder::Rect("Target", root, BOTTOM, CENTER, {0.0f, -10.0f}, FRIEND_SCORE_SIZE)->gameObject();
    UiBuilder::AddImage(pill, "UI/Counter", WHITE, true)->SetRaycastTarget(false);
    GameObject* score = UiBuilder::Stretch("Score", pill->transform(), {8.0f, 2.0f}, {8.0f, 2.0f})->gameObject();
    widget->score = UiBuilder::AddText(score, "", UiBuilder::NUMBER_FONT, 28, WHITE, TextAnchor::MiddleCenter, 0.0f);
    widget->score->SetBestFit(true, 16, 28);
    widget->gameSceneController = scene;
    return widget;
}

// The photo hangs on the row's left edge and the button on its right edge, so `width` sets the
// space between them. The frame ends at about 146 from the left and the button begins 450 from the
// right, so a width below roughly 597 makes them overlap.
FbSettingButton* SocialWidgets::BuildSettingRow(engine::Transform* window, float y, float width) {
    auto* row = UiBuilder::Rect("Row-Social", window, {0.5f, 1.0f}, CENTER, {0.0f, y}, {width, SETTING_ROW_HEIGHT});
    UiBuilder::AddImage(row->gameObject(), "UI/Panels/Inner", WHITE, true)->SetRaycastTarget(false);
    // The network's glyph while logged out; the player's photo in its frame once logged in.
    engine::Image* photo = Photo(row, "Photo", "Social/SocialNetwork", LEFT, {85.0f, 0.0f}, SETTING_PHOTO);
    // The position is that of the button's centre: half its width of 420 plus a margin of 30 gives
    // 240 in from the right edge.
    GameObject* go = Parts::ButtonObject(row, "SocialButton", "UI/Buttons/Blue", {1.0f, 0.5f},
                                         {-30.0f - SETTING_BUTTON.x / 2.0f, 0.0f}, SETTING_BUTTON);
    auto* button = go->AddComponent<FbSettingButton>();
    button->photo = photo;
    // Relies on Photo having made a child called "Frame" with an image on it.
    button->frame = photo->transform()->Find("Frame")->gameObject()->GetComponent<engine::Image>();
    GameObject* label = UiBuilder::Stretch("Label", go->transform(), {24.0f, 18.0f}, {24.0f, 24.0f})->gameObject();
    // Left empty because the wording depends on the login state, which FbSettingButton handles.
    button->connectText = UiBuilder::AddText(label, "", UiBuilder::TITLE_FONT, 50, WHITE, TextAnchor::MiddleCenter, 4.0f);
    button->connectText->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, 50);
    return button;
}

// Makes a button whose own image is the photo. Frame and badge are proportions of `size`, so it
// can be used at different sizes without further changes.
MyPhotoButton* SocialWidgets::BuildPhotoButton(engine::Transform* parent, const std::string& name, Vec2 anchor,
                                               Vec2 position, float size) {
    auto* rect = UiBuilder::Rect(name, parent, anchor, CENTER, position, {size, size});
    UiBuilder::AddButton(rect->gameObject(), PLACEHOLDER);
    Parts::Picture(rect, "Frame", FRAME, CENTER, {0.0f, 0.0f}, {size * 1.18f, size * 1.18f});
    // The highest level on a counter pill at the photo's lower right, as the game's counters show numbers.
    GameObject* badge = UiBuilder::Rect("LevelBadge", rect, {1.0f, 0.0f}, CENTER, {-size * 0.06f, size * 0.1f},
                                        {size * 0.66f, size * 0.36f})->gameObject();
    // At a `size` of 200 the badge is 132 x 72, with its centre 12 left of and 20 above the
    // photo's lower right corner. It therefore sticks out by 54 at the right and 16 at the bottom.
    // Taps on it are left to the button.
    UiBuilder::AddImage(badge, "UI/Counter", WHITE, true)->SetRaycastTarget(false);
    GameObject* level = UiBuilder::Stretch("Level", badge->transform(), {6.0f, 2.0f}, {6.0f, 2.0f})->gameObject();
    engine::Text* number = UiBuilder::AddText(level, "", UiBuilder::NUMBER_FONT, 30, WHITE, TextAnchor::MiddleCenter,
                                              0.0f);
    // The text limits are fixed and do not follow `size`, so on a small button the number relies
    // on shrinking, down to 16.
    number->SetBestFit(true, 16, 30);
    auto* button = rect->gameObject()->AddComponent<MyPhotoButton>();
    button->maxLevelText = number;
    return button;
}

/*
 * Builds the friends leaderboard, the share panel, a friend's map marker and two round buttons in
 * code. The builders create the objects, attach the component that runs them and hand it
 * references to the parts it fills in, so names and scores start empty and photos start on a
 * placeholder. The leaderboard asks for its rows by prefab name, which is why its builder files
 * the prefabs first. On both panels the component in charge sits on a host above the panel root,
 * so switching that root off leaves the component enabled.
 */
#include "Scenes/SocialScreens.h"

#include "Scenes/SocialWidgets.h"
#include "Orbline/Scripts/SceneScript/Map/MapLabel.h"
#include "Scripts/Audio/AudioClipNames.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLib/Lib/UI/Image/RandomImage.h"
#include "ZorvLib/Lib/UI/Text/TruncateName.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "ZorvSocial/DravikLb/AddFbFriendButton.h"
#include "ZorvSocial/DravikLb/DravikEnableOnly.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "ZorvSocial/DravikLb/FriendFrame.h"
#include "ZorvSocial/DravikLb/LBStar.h"
#include "ZorvSocial/UIHelper/FbLoginButton.h"
#include "ZorvSocial/UIHelper/PhotoUI.h"
#include "ZorvSocial/UIHelper/ShareScreenshotButton.h"
#include "engine/components/AudioSource.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Parts = RewardScreenParts;

constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 LEFT{0.0f, 0.5f};
constexpr Vec2 RIGHT{1.0f, 0.5f};
const Color WHITE = Color::white();

constexpr Vec2 BOARD_WINDOW{980.0f, 1500.0f};
constexpr Vec2 ROW_SIZE{860.0f, 160.0f};
// Ten more than the row's height of 160, which leaves a gap of 10 between neighbouring rows.
constexpr float ROW_PITCH = 170.0f;
constexpr const char* AVATARS[] = {"Social/Avatar1", "Social/Avatar2", "Social/Avatar3", "Social/Avatar4"};

// Gives the object a RandomImage with all four avatar sprites to draw from. The callers also set
// the first avatar as the starting sprite themselves, so the photo has a picture whatever this
// component does later.
RandomImage* Placeholders(GameObject* go) {
    auto* placeholder = go->AddComponent<RandomImage>();
    for (const char* name : AVATARS) placeholder->images.push_back(engine::SpriteLibrary::Load(name));
    return placeholder;
}

// Makes an empty label for a player's name and answers the TruncateName beside its Text, through
// which the name is meant to be set. `position` is the centre of the box, measured from `anchor`.
TruncateName* Name(engine::Transform* parent, const std::string& name, int size, Color colour, Vec2 anchor,
                   Vec2 position, Vec2 box, TextAnchor align) {
    GameObject* go = UiBuilder::Rect(name, parent, anchor, CENTER, position, box)->gameObject();
    engine::Text* text = UiBuilder::AddText(go, "", UiBuilder::BODY_FONT, size, colour, align, 0.0f);
    // Names come from players, so a name containing mark-up has to appear as typed rather than be
    // interpreted.
    text->SetSupportRichText(false);
    // `size` is the upper limit of the fit, so it should not be below READABLE_TEXT_SIZE.
    text->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, size);
    return go->AddComponent<TruncateName>();
}

}  // namespace

// Files the builder functions under their names; nothing is built yet. BuildLeaderboard calls this
// itself, while a scene that needs the map avatar without the leaderboard has to call it first.
void SocialScreens::RegisterPrefabs() {
    engine::Resources::RegisterPrefab(ROW_PREFAB, &BuildRow);
    engine::Resources::RegisterPrefab(AVATAR_PREFAB, &BuildAvatar);
}

// Builds one leaderboard row. The whole row is the button, and DravikLBFriendUI on it receives the
// photo, frame, texts, crown and star to fill in for its friend.
GameObject* SocialScreens::BuildRow(engine::Transform* parent) {
    GameObject* row = UiBuilder::Rect("FriendRow", parent, TOP, CENTER, {0.0f, 0.0f}, ROW_SIZE)->gameObject();
    UiBuilder::AddImage(row, "Social/Row", WHITE, true);
    auto* ui = row->AddComponent<DravikLBFriendUI>();
    // The click handler keeps a Ref and tests it before use, so a tap does nothing once the
    // component is gone. The panels' close buttons follow the same pattern.
    engine::Ref<DravikLBFriendUI> self(ui);
    UiBuilder::AddButton(row, "Social/Row");
    row->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([self] {
        if (self) self->FriendClicked();
    });

    GameObject* photoGo = UiBuilder::Rect("Photo", row->transform(), LEFT, CENTER, {100.0f, 0.0f}, {118.0f, 118.0f})
                              ->gameObject();
    ui->photo = UiBuilder::AddImage(photoGo, AVATARS[0], WHITE, false);
    // The pictures on the row are taken out of hit testing, so that a tap on them still counts as
    // a tap on the row.
    ui->photo->SetRaycastTarget(false);
    Placeholders(photoGo);
    // Shares the photo's centre and is 140 wide against 118, so it reaches 11 beyond the photo on
    // each side.
    GameObject* frameGo = UiBuilder::Rect("Frame", row->transform(), LEFT, CENTER, {100.0f, 0.0f}, {140.0f, 140.0f})
                              ->gameObject();
    UiBuilder::AddImage(frameGo, "Frames/Default", WHITE, false)->SetRaycastTarget(false);
    ui->frame = frameGo->AddComponent<FriendFrame>();
    // Stands on the photo's centre for friends shown by text instead of a picture; its 110 wide
    // box stays inside the 118 of the photo.
    ui->alternatePhotoText = Name(row->transform(), "AlternatePhotoText", 30, UiBuilder::Ink(), LEFT, {100.0f, 0.0f},
                                  {110.0f, 60.0f}, TextAnchor::MiddleCenter);
    // Sits 24 left of and 58 above the photo's centre, which puts the crown's middle on the
    // photo's top edge (half of 118 is 59).
    GameObject* crownGo = UiBuilder::Rect("Crown", row->transform(), LEFT, CENTER, {76.0f, 58.0f}, {70.0f, 70.0f})
                              ->gameObject();
    UiBuilder::AddImage(crownGo, "Icons/WinnerCrown", WHITE, false)->SetRaycastTarget(false);
    ui->crown = crownGo;

    // The name's box runs from 190 to 570 from the row's left edge: it starts 20 after the frame,
    // which ends at 170, and stops well before the star, which begins at 710. The score below uses
    // the same span, so both lines align at the left.
    ui->nameText = Name(row->transform(), "Name", 44, UiBuilder::Ink(), LEFT, {380.0f, 18.0f}, {380.0f, 70.0f},
                        TextAnchor::MiddleLeft);
    GameObject* scoreGo = UiBuilder::Rect("Score", row->transform(), LEFT, CENTER, {380.0f, -36.0f}, {380.0f, 56.0f})
                              ->gameObject();
    ui->scoreText = UiBuilder::AddText(scoreGo, "", UiBuilder::NUMBER_FONT, 38, Color::FromBytes(0xc8, 0x4a, 0x90),
                                       TextAnchor::MiddleLeft, 0.0f);

    GameObject* starGo = UiBuilder::Rect("Star", row->transform(), RIGHT, CENTER, {-90.0f, 0.0f}, {120.0f, 120.0f})
                             ->gameObject();
    UiBuilder::AddImage(starGo, "Icons/LeaderboardStar", WHITE, false)->SetRaycastTarget(false);
    GameObject* levelGo = UiBuilder::Stretch("Level", starGo->transform(), {10.0f, 26.0f}, {10.0f, 30.0f})->gameObject();
    engine::Text* level = UiBuilder::AddText(levelGo, "", UiBuilder::NUMBER_FONT, 30, WHITE, TextAnchor::MiddleCenter,
                                             3.0f);
    // Lets a level with many digits shrink down to 16 rather than spill out of the star.
    level->SetBestFit(true, 16, 30);
    auto* star = starGo->AddComponent<LBStar>();
    star->myLevelText = level;
    ui->star = star;
    // Set for leaderboard rows; BuildAvatar leaves this at its default.
    ui->animateMyself = true;
    return row;
}

// Builds a friend's marker for the map from sprite renderers and map labels instead of canvas
// widgets. It uses the same DravikLBFriendUI as the row but fills other fields: photoRenderer,
// alternateLabel and nameLabel in place of photo, alternatePhotoText and nameText. Code in that
// component must therefore expect either set to be missing, as well as the star and the frame.
GameObject* SocialScreens::BuildAvatar(engine::Transform* parent) {
    constexpr const char* LAYER = "Animals";
    GameObject* root = GameObject::Create("FriendAvatar", parent);
    // Scales the children and their offsets too: the photo ends up at 0.55 x 0.5 = 0.275 of its
    // sprite's size, and the name at 0.62 x 0.55 = 0.341 units below the marker's origin.
    root->transform()->SetLocalScale({0.55f, 0.55f, 1.0f});
    auto* pin = root->AddComponent<engine::SpriteRenderer>();
    pin->SetSprite("Map/FriendMarker");
    pin->SetSortingLayerName(LAYER);
    // Within the shared layer the order decides what covers what: pin 20, photo 21, labels 22,
    // crown 23. A new part needs a number that fits this stack.
    pin->SetSortingOrder(20);
    auto* ui = root->AddComponent<DravikLBFriendUI>();

    GameObject* photoGo = GameObject::Create("Photo", root->transform());
    photoGo->transform()->SetLocalPosition({0.0f, 0.12f, 0.0f});
    photoGo->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* photo = photoGo->AddComponent<engine::SpriteRenderer>();
    photo->SetSprite(AVATARS[0]);
    photo->SetSortingLayerName(LAYER);
    photo->SetSortingOrder(21);
    Placeholders(photoGo);
    ui->photoRenderer = photo;

    // Placed exactly on the photo and one order above it, for a friend shown by a letter instead
    // of a picture.
    GameObject* letter = GameObject::Create("Initial", root->transform());
    letter->transform()->SetLocalPosition({0.0f, 0.12f, 0.0f});
    auto* initial = letter->AddComponent<MapLabel>();
    initial->SetSortingLayerName(LAYER);
    initial->SetSortingOrder(22);
    initial->settings().size = 20;
    initial->settings().color = WHITE;
    initial->outlineWidth = 2.0f;
    initial->settings().outlineColor = UiBuilder::Ink();
    ui->alternateLabel = initial;

    GameObject* label = GameObject::Create("Name", root->transform());
    label->transform()->SetLocalPosition({0.0f, -0.62f, 0.0f});
    auto* name = label->AddComponent<MapLabel>();
    name->SetSortingLayerName(LAYER);
    name->SetSortingOrder(22);
    name->settings().size = 14;
    name->outlineWidth = 2.0f;
    name->settings().outlineColor = UiBuilder::Ink();
    ui->nameLabel = name;

    GameObject* crown = GameObject::Create("Crown", root->transform());
    crown->transform()->SetLocalPosition({0.0f, 0.52f, 0.0f});
    crown->transform()->SetLocalScale({0.5f, 0.5f, 1.0f});
    auto* crownImage = crown->AddComponent<engine::SpriteRenderer>();
    crownImage->SetSprite("Icons/WinnerCrown");
    crownImage->SetSortingLayerName(LAYER);
    crownImage->SetSortingOrder(23);
    // Starts hidden; the reference handed over below is what allows it to be shown later.
    crown->SetActive(false);
    ui->crown = crown;
    return root;
}

// Builds the panel closed. The host stays active and carries DravikLBCanvas, while the root below
// it holds everything visible and is what gets switched off. The returned tween belongs to the
// root and its window.
PlaneTweener* SocialScreens::BuildLeaderboard(engine::Transform* parent) {
    // Has to come before the board can make rows, since it knows them by the name ROW_PREFAB
    // alone.
    RegisterPrefabs();
    GameObject* host = UiBuilder::Stretch("Leaderboard", parent)->gameObject();
    GameObject* root = PopupPanels::Root("LeaderboardPanel", host->transform());
    GameObject* window = PopupPanels::Window(root, BOARD_WINDOW, "ID_RANKS");
    PlaneTweener* tweener = PopupPanels::Tweener(root, window);
    engine::Ref<PlaneTweener> close(tweener);
    PopupPanels::CloseButton(window)->AddOnClick([close] {
        if (close) close->Close();
    });

    // The backdrop of the list follows the player's profile: neutral, or a tint for a boy's or a girl's profile.
    GameObject* backs[3];
    const Color tints[3] = {WHITE, Color::FromBytes(0xff, 0xd8, 0xf0), Color::FromBytes(0xd8, 0xec, 0xff)};
    const char* names[3] = {"Background", "BackgroundPink", "BackgroundBlue"};
    // The three backdrops lie on top of one another with the same sprite and differ in tint. The
    // neutral one is switched on first; whoever changes the choice must switch the others off.
    for (int i = 0; i < 3; ++i) {
        backs[i] = UiBuilder::Stretch(names[i], window->transform(), {40.0f, 230.0f}, {40.0f, 190.0f})->gameObject();
        UiBuilder::AddImage(backs[i], "UI/Panels/Inner", tints[i], true)->SetRaycastTarget(false);
        backs[i]->SetActive(i == 0);
    }

    // Lies 10 inside the backdrop on all sides. In the 1500 high window it keeps 1500 - 240 - 200
    // = 1060, room for about six rows at a pitch of 170.
    auto* view = UiBuilder::Stretch("List", window->transform(), {50.0f, 240.0f}, {50.0f, 200.0f});
    // Draws nothing, being fully transparent, but gives the list a surface that can receive drags
    // in the gaps between rows.
    UiBuilder::AddImage(view->gameObject(), "", Color{1.0f, 1.0f, 1.0f, 0.0f}, false);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = UiBuilder::Rect("Content", view, TOP, TOP, {0.0f, -8.0f}, {ROW_SIZE.x, ROW_PITCH});
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the anchors now spanning the view's width, the size delta counts as an addition to that
    // width, so x must be 0. The 860 given at creation would otherwise make the content 860 wider
    // than the view. The height starts at one row.
    content->SetSizeDelta({0.0f, ROW_PITCH});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    scroll->SetHorizontal(false);
    scroll->MakeViewportMask();

    // Offered while there are no friends to rank: the connect button and why.
    GameObject* connect = UiBuilder::Rect("Connect", window->transform(), CENTER, CENTER, {0.0f, 0.0f},
                                          {800.0f, 700.0f})->gameObject();
    Parts::Picture(connect->transform(), "Friends", "Icons/Friends", TOP, {0.0f, -150.0f}, {260.0f, 260.0f});
    Parts::RowLabel(connect->transform(), "Text", "ID_FB_TEXT", UiBuilder::BODY_FONT, 44, PopupPanels::BodyInk(),
                    CENTER, {0.0f, -40.0f}, {760.0f, 160.0f}, 0.0f);
    // LoginButton supplies the looks and no behaviour, so the component that performs the login is
    // added here.
    SocialWidgets::LoginButton(connect->transform(), "ConnectButton", "UI/Buttons/Blue", "Social/SocialNetwork", BOTTOM,
                               {0.0f, 110.0f}, "ID_CONNECT")
        .button->AddComponent<FbLoginButton>();
    // Hidden until the board, which receives it as connectFbButton, decides that it is needed.
    connect->SetActive(false);

    // Belongs to the window rather than to the connect group, so it does not depend on that group
    // being shown. At 150 high and centred 110 above the bottom it covers 35 to 185, clear of the
    // list.
    SocialWidgets::LoginButton(window->transform(), "InviteButton", "UI/Buttons/Green", "Social/Invite", BOTTOM,
                               {0.0f, 110.0f}, "ID_SOCIAL_REWARD_FB_INVITE")
        .button->AddComponent<AddFbFriendButton>();

    // On the panel's parent, which stays enabled: the list follows logins and downloads, and keeps the player's
    // photo, while the panel is closed (the friend to beat and the photo buttons read them). The router ranks
    // afresh at every opening.
    auto* board = host->AddComponent<DravikLBCanvas>();
    board->friendPrefab = ROW_PREFAB;
    board->parent = content;
    // Must stay the pitch that the content's starting height was made with.
    board->rowPitch = ROW_PITCH;
    board->myScrollBar = scroll;
    board->connectFbButton = connect;
    board->backGround = backs[0];
    board->backGroundPink = backs[1];
    board->backGroundBlue = backs[2];
    // Closes the root and not the host, so the board above it remains enabled.
    root->SetActive(false);
    return tweener;
}

// Builds the backdrop, the panel and the screenshot extras as siblings under one host, with
// PhotoUI on that host holding references to all of them.
PhotoUI* SocialScreens::BuildSharePanel(engine::Transform* parent) {
    GameObject* host = UiBuilder::Stretch("Share", parent)->gameObject();
    auto* share = host->AddComponent<PhotoUI>();
    GameObject* black = UiBuilder::Stretch("Black", host->transform())->gameObject();
    share->blackBground = UiBuilder::AddImage(black, "", Color{0.0f, 0.0f, 0.0f, 0.7f}, false);
    GameObject* root = PopupPanels::Root("SharePanel", host->transform());
    GameObject* window = PopupPanels::Window(root, {900.0f, 1300.0f}, "ID_SHARE");
    share->myTweener = PopupPanels::Tweener(root, window);
    // Closing goes through PhotoUI rather than straight to the tween as on the leaderboard,
    // because the backdrop lies outside the panel root and PhotoUI is what knows both.
    engine::Ref<PhotoUI> self(share);
    PopupPanels::CloseButton(window)->AddOnClick([self] {
        if (self) self->Close();
    });
    GameObject* frame = UiBuilder::Rect("Frame", window->transform(), CENTER, CENTER, {0.0f, 20.0f}, {700.0f, 1000.0f})
                            ->gameObject();
    GameObject* picture = UiBuilder::Stretch("Picture", frame->transform(), {10.0f, 10.0f}, {10.0f, 10.0f})->gameObject();
    share->myImageToShow = UiBuilder::AddImage(picture, "", WHITE, false);
    // Fits the whole capture without distortion. The picture area is 680 x 980, so a 1080 x 1920
    // capture is limited by its height: scale 0.51, about 551 x 980, with some 64 free on either
    // side.
    share->myImageToShow->SetPreserveAspect(true);
    // On the captured frame only: the game's name in a corner, so that a shared picture says where it is from.
    GameObject* items = UiBuilder::Stretch("ScreenshotItems", host->transform())->gameObject();
    // Anchored to the middle of the bottom edge; centred 120 up and 190 high, it begins 25 above
    // the edge.
    Parts::Picture(items->transform(), "Logo", "Home/Logo", {0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 190.0f});
    // Must be off outside a capture, as it is not part of the panel and would otherwise lie over
    // the screen.
    items->SetActive(false);
    share->screenshotItems = items;
    share->cameraClicked = engine::AudioSource::LoadClip(AudioClipNames::ResourcePath("cameraClicked"));
    return share;
}

// Keeps no pointer to the leaderboard: the tap asks PopupCanvas for it by type, and does nothing
// while no PopupCanvas exists.
GameObject* SocialScreens::BuildFriendsButton(engine::Transform* parent, Vec2 anchor, Vec2 position) {
    GameObject* go = Parts::MapButtonObject(parent, "FriendsButton", "UI/Buttons/RoundBlue", "Icons/Leaderboard",
                                            "ID_RANKS", anchor, position);
    go->AddComponent<DravikEnableOnly>();
    go->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([] {
        if (PopupCanvas::HasInstance()) PopupCanvas::Show(PopupCanvas::PopupType::DRAVIK_LEADERBOARD);
    });
    return go;
}

GameObject* SocialScreens::BuildShareButton(engine::Transform* parent, Vec2 anchor, Vec2 position, float size,
                                            bool withScreenshot) {
    GameObject* go = Parts::ButtonObject(parent, "ShareButton", "UI/Buttons/RoundGreen", anchor, position, {size, size});
    // The icon scales with the button: a `size` of 100 gives a 62 wide icon, raised by a fixed 2.
    auto* icon = Parts::Picture(go->transform(), "Icon", "Icons/Share", CENTER, {0.0f, 2.0f},
                                {size * 0.62f, size * 0.62f});
    auto* button = go->AddComponent<ShareScreenshotButton>();
    // The component is given the icon, not the plate, as the image it may change.
    button->imgToChange = icon;
    // The flag is inverted on the way: the default `withScreenshot` of false means text only.
    button->shareTextOnly = !withScreenshot;
    return go;
}

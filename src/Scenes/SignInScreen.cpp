/*
 * Builds the sign-in panel's widget tree in code and returns the FBConnectUI component that drives
 * it. A main window lists what connecting brings and carries three login buttons and a data
 * deletion button; three smaller popups take the player through consent, confirmation and
 * quitting. The builder stores the labels, buttons and popups in the component's fields, and taps
 * travel back to the component's methods through a checked reference. The popups start hidden and
 * nothing here shows them, so moving from one step to the next is left to the component.
 */
#include "Scenes/SignInScreen.h"

#include "Scenes/SocialWidgets.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/Special/FBConnectUI.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ContactUsButton.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Parts = RewardScreenParts;

// Anchors are fractions of the parent with y pointing up. Offsets from TOP are therefore negative
// to go down into the window, and offsets from BOTTOM are positive to go up.
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
constexpr Vec2 LEFT{0.0f, 0.5f};
const Color WHITE = Color::white();

// The contents sit at fixed offsets and don't follow this size. The last login button is 1130
// below the top and the delete button 90 above the bottom, which is 1560 - 90 = 1470 below the
// top. A shorter window pushes the two together.
constexpr Vec2 SIGN_IN_WINDOW{980.0f, 1560.0f};
/// The consents' window: the two switches, the mail that deletes what the servers keep, and "I Agree".
constexpr Vec2 POPUP_WINDOW{900.0f, 1340.0f};

/// A wide login button whose label the panel writes.
ZorvText* LoginButton(engine::Transform* parent, const std::string& name, const char* plate, const char* glyph,
                      float y, GameObject** made, std::function<void()> onTap) {
    // The helper yields both a button and its label. The label is the return value and the button
    // goes out through `made`, which is written unconditionally and so must not be null.
    const SocialWidgets::LoginButtonParts parts = SocialWidgets::LoginButton(parent, name, plate, glyph, TOP, {0.0f, y});
    parts.button->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick(std::move(onTap));
    *made = parts.button;
    return parts.label;
}

/// A small window over its own dim backdrop, inside the sign-in panel.
GameObject* SubPopup(engine::Transform* parent, const std::string& name, const std::string& titleRow, Vec2 size) {
    GameObject* root = PopupPanels::Root(name, parent);
    PopupPanels::Window(root, size, titleRow);
    // Hidden as soon as it is built, so the rest of the popup is filled in while inactive.
    root->SetActive(false);
    return root;
}

// Works only on a root that PopupPanels::Window has already filled. The child is looked up by name
// and used at once, so that name must stay "Window".
GameObject* WindowOf(GameObject* popup) { return popup->transform()->Find("Window")->gameObject(); }

GameObject* TextButton(engine::Transform* parent, const std::string& name, const char* plate, const std::string& row,
                       Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> onTap) {
    GameObject* go = Parts::ButtonObject(parent, name, plate, anchor, position, size);
    go->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick(std::move(onTap));
    // The label's box is cut from the button's size, 40 narrower and 30 lower: a 320 by 140 button
    // gets 280 by 110. The font size stays 50 whatever the button.
    Parts::RowLabel(go->transform(), "Label", row, UiBuilder::TITLE_FONT, 50, WHITE, CENTER, {0.0f, 6.0f},
                    {size.x - 40.0f, size.y - 30.0f}, 4.0f);
    return go;
}

}  // namespace

FBConnectUI* SignInScreen::BuildPanel(engine::Transform* parent) {
    GameObject* host = UiBuilder::Stretch("SignIn", parent)->gameObject();
    GameObject* root = PopupPanels::Root("SignInPanel", host->transform());
    GameObject* window = PopupPanels::Window(root, SIGN_IN_WINDOW, "ID_CONNECT");
    // Added before the widgets because the handlers need a reference to it. Its fields are filled
    // one by one further down, so the component can't rely on them while it is being added.
    auto* panel = host->AddComponent<FBConnectUI>();
    // Handlers capture this reference by value and test it before calling, so a tap that arrives
    // once the component is gone does nothing.
    engine::Ref<FBConnectUI> self(panel);
    panel->planeTweener = PopupPanels::Tweener(root, window);
    PopupPanels::CloseButton(window)->AddOnClick([self] {
        if (self) self->Close();
    });
    engine::Transform* w = window->transform();

    // What connecting brings: the coins, one more life in the cap, the backup and the friends.
    Parts::Picture(w, "CoinIcon", "Icons/Coin", TOP, {-330.0f, -250.0f}, {110.0f, 110.0f});
    // No text is passed for the benefit labels; the component writes them through these fields.
    panel->coinText = Parts::Label(w, "Coins", UiBuilder::BODY_FONT, 44, PopupPanels::BodyInk(), TOP, {70.0f, -250.0f},
                                   {640.0f, 100.0f}, 0.0f, TextAnchor::MiddleLeft);
    GameObject* heart = Parts::Picture(w, "LifeIcon", "Icons/Life", TOP, {-330.0f, -380.0f}, {120.0f, 120.0f})
                            ->gameObject();
    GameObject* capGo = UiBuilder::Stretch("Cap", heart->transform(), {10.0f, 20.0f}, {10.0f, 20.0f})->gameObject();
    panel->currentLifeTxt = UiBuilder::AddText(capGo, "", UiBuilder::NUMBER_FONT, 44, WHITE, TextAnchor::MiddleCenter, 4.0f);
    // Anchored to the heart's top right corner with a centred pivot, so half of the 90 wide box
    // hangs out past the heart's right edge.
    GameObject* incGo = UiBuilder::Rect("IncBy", heart->transform(), {1.0f, 1.0f}, CENTER, {0.0f, -10.0f},
                                        {90.0f, 60.0f})->gameObject();
    panel->incByTxt = UiBuilder::AddText(incGo, "", UiBuilder::NUMBER_FONT, 38, Color::FromBytes(0x5e, 0xd0, 0x4a),
                                         TextAnchor::MiddleCenter, 4.0f);
    panel->lifeText = Parts::Label(w, "Life", UiBuilder::BODY_FONT, 44, PopupPanels::BodyInk(), TOP, {70.0f, -380.0f},
                                   {640.0f, 100.0f}, 0.0f, TextAnchor::MiddleLeft);
    Parts::Picture(w, "BackupIcon", "Icons/Check", TOP, {-330.0f, -500.0f}, {90.0f, 90.0f});
    panel->backText = Parts::Label(w, "Backup", UiBuilder::BODY_FONT, 40, PopupPanels::BodyInk(), TOP,
                                   {70.0f, -500.0f}, {640.0f, 100.0f}, 0.0f, TextAnchor::MiddleLeft);
    Parts::Picture(w, "FriendsIcon", "Icons/Friends", TOP, {-330.0f, -610.0f}, {100.0f, 100.0f});
    panel->friendText = Parts::Label(w, "Friends", UiBuilder::BODY_FONT, 40, PopupPanels::BodyInk(), TOP,
                                     {70.0f, -610.0f}, {640.0f, 100.0f}, 0.0f, TextAnchor::MiddleLeft);

    // One slot shared by the three login buttons. Each call overwrites it, so it has to be copied
    // to its field before the next call.
    GameObject* made = nullptr;
    panel->fbSignText = LoginButton(w, "FacebookButton", "UI/Buttons/Blue", "Social/SocialNetwork", -790.0f, &made,
                                    [self] {
                                        if (self) self->FbLogin();
                                    });
    panel->fbButton = made;
    panel->googleSignText = LoginButton(w, "GoogleButton", "UI/Buttons/Green", "Social/GameService", -960.0f, &made,
                                        [self] {
                                            if (self) self->GoogleLogin();
                                        });
    panel->googleLoginBtn = made;
    panel->appleSignText = LoginButton(w, "AppleButton", "UI/Buttons/Grey", "Social/PlatformSignIn", -1130.0f, &made,
                                       [self] {
                                           if (self) self->OnAppleClick();
                                       });
    panel->appleButton = made;

    GameObject* del = Parts::ButtonObject(w, "DeleteDataButton", "UI/Buttons/Red", BOTTOM, {0.0f, 90.0f},
                                          {520.0f, 110.0f});
    del->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([self] {
        if (self) self->OnDeleteDataClick();
    });
    Parts::Picture(del->transform(), "Glyph", "Social/DeleteData", LEFT, {64.0f, 4.0f}, {80.0f, 80.0f});
    // Shifted 40 to the right and kept to 380 of the button's 520, leaving the left end to the
    // glyph.
    Parts::RowLabel(del->transform(), "Label", "ID_DELETE_DATA", UiBuilder::BODY_FONT, 38, WHITE, CENTER,
                    {40.0f, 4.0f}, {380.0f, 80.0f}, 3.0f);
    panel->deleteDataBtn = del;

    // The two consents, each a switch beside the sentence it agrees to; "I Agree" only with both on.
    GameObject* consent = SubPopup(root->transform(), "DeleteDataPopup", "ID_DELETE_DATA", POPUP_WINDOW);
    engine::Transform* cw = WindowOf(consent)->transform();
    PopupPanels::CloseButton(WindowOf(consent))->AddOnClick([self] {
        if (self) self->CloseDeleteDataPrompt();
    });
    const char* rows[2] = {"ID_DELETE_FOOT1", "ID_DELETE_FOOT2"};
    engine::Toggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        // The first switch and its sentence land at y -300, the second pair at -500.
        const float y = -300.0f - 200.0f * static_cast<float>(i);
        GameObject* sw = UiBuilder::Rect(std::string("Condition") + std::to_string(i + 1), cw, TOP, CENTER,
                                         {-320.0f, y}, {150.0f, 90.0f})->gameObject();
        toggles[i] = PopupPanels::Switch(sw);
        // The new value is dropped and the handler isn't told which switch moved, so the component
        // has to look at cond1 and cond2 itself. Nothing flips a switch between here and their
        // assignment after the loop.
        toggles[i]->onValueChanged.Add(host, [self](bool) {
            if (self) self->OnDataDeleteTogglePressed();
        });
        Parts::RowLabel(cw, std::string("ConditionText") + std::to_string(i + 1), rows[i], UiBuilder::BODY_FONT, 38,
                        PopupPanels::BodyInk(), TOP, {90.0f, y}, {620.0f, 170.0f}, 0.0f);
    }
    panel->cond1 = toggles[0];
    panel->cond2 = toggles[1];
    // What the servers keep is deleted through the support mail, sent while this device still knows who the
    // player is to the backend.
    Parts::RowLabel(cw, "ServerDataText", "ID_DELETE_SERVER_INFO", UiBuilder::BODY_FONT, 34, PopupPanels::BodyInk(), TOP,
                    {0.0f, -735.0f}, {780.0f, 210.0f}, 0.0f);
    GameObject* mail = Parts::ButtonObject(cw, "DeletionMailButton", "UI/Buttons/Blue", TOP, {0.0f, -945.0f},
                                           {660.0f, 130.0f});
    Parts::RowLabel(mail->transform(), "Label", "ID_DELETE_SERVER_DATA", UiBuilder::TITLE_FONT, 44, WHITE, CENTER,
                    {0.0f, 6.0f}, {600.0f, 100.0f}, 4.0f);
    // No tap handler is attached here: the component on the button takes care of the mail, and the
    // cleared flag selects the deletion request instead of the ordinary contact mail.
    mail->AddComponent<ContactUsButton>()->IsContactUs = false;
    GameObject* agree = TextButton(cw, "IAgree", "UI/Buttons/Red", "ID_AGREE", BOTTOM, {0.0f, 110.0f}, {480.0f, 140.0f},
                                   [self] {
                                       if (self) self->OnIAgreeClick();
                                   });
    panel->iAgreeBtn = agree->GetComponent<engine::Button>();
    // The switches' listener runs only on a change. Without this line the button could be tapped
    // before either switch had been touched.
    panel->iAgreeBtn->SetInteractable(false);
    panel->DeleteDataPopup = consent;

    // The last question before the wipe.
    GameObject* confirm = SubPopup(root->transform(), "ConfirmPopup", "ID_DELETE_DATA", {900.0f, 760.0f});
    engine::Transform* fw = WindowOf(confirm)->transform();
    Parts::RowLabel(fw, "Text", "ID_DELETE_FOOT2", UiBuilder::BODY_FONT, 44, PopupPanels::BodyInk(), CENTER,
                    {0.0f, 60.0f}, {760.0f, 200.0f}, 0.0f);
    TextButton(fw, "Yes", "UI/Buttons/Red", "ID_YES", BOTTOM, {-190.0f, 110.0f}, {320.0f, 140.0f}, [self] {
        // Wired without looking at which login was used, so this one method answers Yes for the
        // popup however the player signed in.
        if (self) self->OnAppleDeleteAccount();
    });
    // The pair sits at x -190 and 190. With 380 between them and a width of 320 each, a gap of 60
    // remains; wider buttons need larger offsets.
    TextButton(fw, "No", "UI/Buttons/Green", "ID_NO", BOTTOM, {190.0f, 110.0f}, {320.0f, 140.0f}, [self] {
        if (self) self->OnDeclineClick();
    });
    panel->confirmPopup = confirm;

    // After the wipe: what was deleted, where the rest is deleted, and the one way on.
    GameObject* quit = SubPopup(root->transform(), "QuitGamePopup", "ID_DELETE_DATA", {900.0f, 980.0f});
    // Unlike the consent popup, this window gets no close button, which leaves Quit as its single
    // control.
    engine::Transform* qw = WindowOf(quit)->transform();
    Parts::RowLabel(qw, "Text", "ID_DELETED_ON_DEVICE", UiBuilder::BODY_FONT, 40, PopupPanels::BodyInk(), CENTER,
                    {0.0f, 60.0f}, {780.0f, 560.0f}, 0.0f);
    TextButton(qw, "Quit", "UI/Buttons/Red", "ID_QUIT", BOTTOM, {0.0f, 110.0f}, {420.0f, 140.0f}, [self] {
        if (self) self->QuitGame();
    });
    panel->quitGamePopup = quit;
    return panel;
}


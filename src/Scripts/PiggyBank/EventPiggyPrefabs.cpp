/*
 * Builds the event piggy bank's interface in code and wires it to the components that drive it.
 * BuildScreen lays a few shared texts on one window, adds five inactive panels over the same area,
 * and stores what the screen must reach later in the fields of PiggyBankUI. Register files that
 * function under the screen's name, so that the screen can be instantiated by name. BuildMapButton
 * and BuildNotice make two separate objects directly on the given canvas; the button's builder
 * registers the screen itself, the notice's builder does not.
 */
#include "Scripts/PiggyBank/EventPiggyPrefabs.h"

#include <string>

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "Scripts/PiggyBank/PiggyBankButton.h"
#include "Scripts/PiggyBank/PiggyBankUI.h"
#include "Scripts/PiggyBank/PiggyCoinCounter.h"
#include "Scripts/PiggyBank/PiggyNewCoinsAnim.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using Parts = OfferScreenParts;
using namespace ScreenConstants;

/// One panel: a layer of the window that the screen shows alone.
engine::Transform* Panel(engine::Transform* window, const std::string& name) {
    engine::RectTransform* panel = UiBuilder::Stretch(name, window);
    // Built inactive, so a fresh screen shows none of its panels until one is switched on.
    panel->gameObject()->SetActive(false);
    return panel;
}

/// The bank in the middle of a panel, over the coin count that the panels share.
void Bank(engine::Transform* panel, const char* sprite) {
    Parts::Picture(panel, "Bank", sprite, CENTRE, {0.0f, 180.0f}, {360.0f, 360.0f});
}

// Positions are offsets from the window's centre, with y pointing up. The window is 1200 high, so
// its lower edge lies at -600; a button at -430 with height 160 ends at -510 and stays inside.
GameObject* BuildScreen(engine::Transform* parent) {
    const auto screen = RewardScreenParts::Screen<PiggyBankUI>(
        {.parent = parent, .name = PiggyBankUI::PREFAB_NAME, .size = {920.0f, 1200.0f}, .titleRow = "ID_PIGGY"});
    engine::Transform* w = screen.window->transform();
    PiggyBankUI* ui = screen.ui;
    ui->tweener = screen.tweener;
    // The tap handlers below capture this reference and test it before they call, so a handler
    // does not reach through an empty reference.
    engine::Ref<PiggyBankUI> ref = ui;
    const engine::Color ink = PopupPanels::BodyInk();

    // The texts the panels share: the coins, the time left and the cashback line.
    ui->timeLeftText = Parts::Label(w, "TimeLeft", "", UiBuilder::NUMBER_FONT, 44, ink, CENTRE, {0.0f, 450.0f},
                                    {400.0f, 70.0f}, 0.0f);
    // One count for every panel; the reset runs it down.
    engine::RectTransform* count = UiBuilder::Rect("Coins", w, CENTRE, CENTRE, {0.0f, -40.0f}, {400.0f, 110.0f});
    engine::Text* countText = UiBuilder::AddText(count->gameObject(), "0", UiBuilder::NUMBER_FONT, 80, GOLD,
                                                 engine::TextAnchor::MiddleCenter, 6.0f);
    // A long count shrinks to stay within its 400 by 110 box, from size 80 down to the smallest
    // readable size.
    countText->SetBestFit(true, UiBuilder::READABLE_TEXT_SIZE, 80);
    ui->coinCounter = count->gameObject()->AddComponent<PiggyCoinCounter>();
    // Both fields lead to the one counter component, which sits on the same object as the text
    // made above. The counter has to be added first, since this line takes its pointer.
    ui->coinsCollected = ui->coinCounter.get();
    ui->piggyInfoDescription = Parts::Label(w, "Cashback", "", UiBuilder::BODY_FONT, 46, ink, CENTRE, {0.0f, -170.0f},
                                            {780.0f, 120.0f}, 0.0f);

    // Unlock and Info have the same bank, button and tap action; they stay two panels because the
    // screen holds each in its own field.
    engine::Transform* unlock = Panel(w, "Unlock");
    ui->unlockPopUp = unlock->gameObject();
    Bank(unlock, "PiggyBank/Bank");
    Parts::TextButton(unlock, "Ok", "UI/Buttons/Green", CENTRE, {0.0f, -420.0f}, {460.0f, 160.0f}, "ID_OK", [ref] {
        if (ref) ref->ClosePopUp();
    });

    engine::Transform* info = Panel(w, "Info");
    ui->infoPopUp = info->gameObject();
    Bank(info, "PiggyBank/Bank");
    Parts::TextButton(info, "Ok", "UI/Buttons/Green", CENTRE, {0.0f, -420.0f}, {460.0f, 160.0f}, "ID_OK", [ref] {
        if (ref) ref->ClosePopUp();
    });

    engine::Transform* full = Panel(w, "Full");
    ui->fullPiggyPopUp = full->gameObject();
    Bank(full, "PiggyBank/Full");
    ui->fullPiggyDescription = Parts::Label(full, "Message", "", UiBuilder::BODY_FONT, 44, ink, CENTRE, {0.0f, -260.0f},
                                            {780.0f, 130.0f}, 0.0f);
    // No caption row is given here, unlike the OK buttons: the price label added next is the
    // button's text. As a child of the button it moves and hides with it.
    auto* breakButton = Parts::TextButton(full, "Break", "UI/Buttons/Green", CENTRE, {0.0f, -430.0f}, {520.0f, 160.0f},
                                          nullptr, [ref] {
                                              if (ref) ref->BreakPiggy();
                                          });
    ui->priceText = Parts::Label(breakButton->transform(), "Price", "", UiBuilder::TITLE_FONT, 54, WHITE, CENTRE, {},
                                 {460.0f, 110.0f}, 5.0f);
    // The field holds the game object, not the button component, hence the gameObject call at the
    // end. It must be set before the icon below, which uses it as its parent.
    ui->infoBtn = Parts::TextButton(full, "Info", "UI/Buttons/RoundBlue", CENTRE, {360.0f, 420.0f}, {110.0f, 110.0f},
                                    nullptr, [ref] {
                                        if (ref) ref->OnInfoBtnClick();
                                    })
                      ->gameObject();
    Parts::Picture(ui->infoBtn->transform(), "Icon", "Icons/Info", CENTRE, {}, {70.0f, 70.0f});

    engine::Transform* description = Panel(w, "Description");
    ui->piggyDescPopUp = description->gameObject();
    ui->heading = Parts::Label(description, "Heading", "", UiBuilder::TITLE_FONT, 60, ink, CENTRE, {0.0f, 320.0f},
                               {780.0f, 100.0f}, 0.0f);
    ui->message = Parts::Label(description, "Message", "", UiBuilder::BODY_FONT, 44, ink, CENTRE, {0.0f, 180.0f},
                               {780.0f, 120.0f}, 0.0f);
    // The fill lies inside the back with a margin of 8 on each side, so a 700 by 70 bar leaves 684
    // by 54 for it.
    engine::RectTransform* barBack = UiBuilder::Rect("Bar", description, CENTRE, CENTRE, {0.0f, 0.0f}, {700.0f, 70.0f});
    UiBuilder::AddImage(barBack->gameObject(), "UI/ProgressBar/Back", WHITE, true)->SetRaycastTarget(false);
    engine::RectTransform* fill = UiBuilder::Stretch("Fill", barBack, {8.0f, 8.0f}, {8.0f, 8.0f});
    engine::Image* fillImage = UiBuilder::AddImage(fill->gameObject(), "UI/ProgressBar/Fill", WHITE, false);
    // With the Filled type, progress uncovers the picture from one side while its rectangle keeps
    // its size, so the art is not squeezed at low values.
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetRaycastTarget(false);
    ui->ProgressBar = fillImage;
    ui->coinValue = Parts::Label(description, "CoinValue", "", UiBuilder::NUMBER_FONT, 56, GOLD, CENTRE, {0.0f, -110.0f},
                                 {300.0f, 80.0f}, 5.0f);
    Parts::TextButton(description, "Ok", "UI/Buttons/Green", CENTRE, {0.0f, -400.0f}, {460.0f, 160.0f}, "ID_OK", [ref] {
        if (ref) ref->ClosePopUp();
    });

    engine::Transform* deal = Panel(w, "OldDeal");
    ui->oldPiggyDealPopUp = deal->gameObject();
    Bank(deal, "PiggyBank/Full");
    // This text comes from a localization row and does not change with the bank's state, so no
    // field of the screen keeps it, unlike the other panels' empty labels.
    Parts::RowLabel(deal, "LastChance", "ID_PIGGY_LAST_CHANCE_INFO", UiBuilder::BODY_FONT, 42, ink, CENTRE,
                    {0.0f, -250.0f}, {780.0f, 140.0f}, 0.0f);
    // The old deal has its own price label and its own break call, so it does not share state with
    // the button of the Full panel.
    auto* dealButton = Parts::TextButton(deal, "Break", "UI/Buttons/Green", CENTRE, {0.0f, -430.0f}, {520.0f, 160.0f},
                                         nullptr, [ref] {
                                             if (ref) ref->BreakOldPiggyDeal();
                                         });
    ui->oldDealPriceText = Parts::Label(dealButton->transform(), "Price", "", UiBuilder::TITLE_FONT, 54, WHITE, CENTRE,
                                        {}, {460.0f, 110.0f}, 5.0f);

    // Closes through the same ClosePopUp as the OK buttons. It comes from the screen's frame and
    // not from a panel, so the panels without an OK button, Full and OldDeal, can be left too.
    ui->closeBtn = screen.CloseButton(RewardScreenParts::Call(ui, &PiggyBankUI::ClosePopUp))->gameObject();
    return screen.root;
}

}  // namespace

void EventPiggyPrefabs::Register() { engine::Resources::RegisterPrefab(PiggyBankUI::PREFAB_NAME, &BuildScreen); }

PiggyBankButton* EventPiggyPrefabs::BuildMapButton(engine::Transform* canvas) {
    // Filed before the button exists, so the screen's name is known by the time a tap can ask for
    // it.
    Register();
    // Anchor and pivot are the canvas's upper left corner, so the offset means 52 to the right and
    // 600 down, whatever the screen's size.
    engine::RectTransform* rect =
        UiBuilder::Rect("EventPiggyBankButton", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {52.0f, -600.0f}, {170.0f, 170.0f});
    // Switched off while the picture and the component go on and back on as the last step, so
    // PiggyBankButton first goes live on a finished object.
    rect->gameObject()->SetActive(false);
    UiBuilder::AddButton(rect->gameObject(), "UI/Buttons/RoundPurple");
    Parts::Picture(rect, "Icon", "PiggyBank/Bank", CENTRE, {0.0f, 6.0f}, {140.0f, 140.0f});
    auto* button = rect->gameObject()->AddComponent<PiggyBankButton>();
    rect->gameObject()->SetActive(true);
    return button;
}

PiggyNewCoinsAnim* EventPiggyPrefabs::BuildNotice(engine::Transform* canvas) {
    // Sits beside the map button at the same height: the button spans 52 to 222 across, and the
    // notice starts at 240, which leaves a gap of 18. Moving one means moving the other.
    engine::RectTransform* rect =
        UiBuilder::Rect("PiggyNewCoins", canvas, {0.0f, 1.0f}, {0.0f, 1.0f}, {240.0f, -600.0f}, {300.0f, 170.0f});
    // The notice ignores touches, so a tap on its background reaches what lies below.
    UiBuilder::AddImage(rect->gameObject(), "UI/Panels/Toast", WHITE, true)->SetRaycastTarget(false);
    auto* notice = rect->gameObject()->AddComponent<PiggyNewCoinsAnim>();
    notice->newCoins = Parts::Label(rect, "NewCoins", "", UiBuilder::NUMBER_FONT, 48, GOLD, CENTRE, {0.0f, 40.0f},
                                    {260.0f, 70.0f}, 4.0f);
    notice->finalCoinsText = Parts::Label(rect, "Coins", "", UiBuilder::NUMBER_FONT, 36, WHITE, CENTRE, {0.0f, -10.0f},
                                          {260.0f, 50.0f}, 3.0f);
    engine::RectTransform* timer = UiBuilder::Rect("TimerBg", rect, CENTRE, CENTRE, {0.0f, -55.0f}, {240.0f, 50.0f});
    UiBuilder::AddImage(timer->gameObject(), "UI/Counter", WHITE, true)->SetRaycastTarget(false);
    // The time label is a child of this background, so hiding timerBg takes the time with it and
    // leaves the two coin texts alone.
    notice->timerBg = timer->gameObject();
    notice->timeLeftText = Parts::Label(timer, "Time", "", UiBuilder::NUMBER_FONT, 30, WHITE, CENTRE, {}, {220.0f, 44.0f},
                                        3.0f);
    rect->gameObject()->SetActive(false);
    return notice;
}

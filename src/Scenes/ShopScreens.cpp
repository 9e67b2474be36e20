// Laid out for the toolkit's 1080 x 1920 reference canvas: the gem shop's five rows stand in a tall panel with the
// bundle button and the sale footer under them; every panel pops in over a dimmed backdrop that swallows taps.
#include "Scenes/ShopScreens.h"

#include <array>
#include <functional>
#include <string>

#include "Orbline/Scripts/Gameplay/Scene/GameSceneController.h"
#include "Scenes/MapRewardButtons.h"
#include "Scripts/AppConfig.h"
#include "Scripts/Home/PopupPanels.h"
#include "Scenes/SocialScreens.h"
#include "Scripts/Shop/AgeGateManager.h"
#include "Scripts/Shop/AgeGateUI.h"
#include "Scripts/Shop/BundleAppItem.h"
#include "Scripts/Shop/BuyDialog.h"
#include "Scripts/Shop/BuyLifeUI.h"
#include "Scripts/Shop/InAppItem.h"
#include "Scripts/Shop/PopupCanvas.h"
#include "Scripts/Shop/IAPProductAdButton.h"
#include "Scripts/Shop/RestoreButtonIos.h"
#include "Scripts/Shop/SaleAdButton.h"
#include "Scripts/Shop/SaleManager.h"
#include "Scripts/Shop/SaleFooter.h"
#include "Scripts/Shop/SaleItem.h"
#include "Scripts/Shop/ShopRowStack.h"
#include "Scripts/Shop/ShopUI.h"
#include "Scripts/LevelUp/LevelUpShop.h"
#include "Scripts/RateCoinsButton.h"
#include "Scripts/RewardScreenParts.h"
#include "Subscriptions/Scripts/SubscriptionManager.h"
#include "Subscriptions/Scripts/SubscriptionPrefabs.h"
#include "Subscriptions/Scripts/SubscriptionStore.h"
#include "ZorvLib/Lib/Currency/ProductIds.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/UnicodeManualText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Ids = Zorv::ProductIds;

using namespace ScreenConstants;

constexpr Vec2 SHOP_WINDOW{1000.0f, 1640.0f};
constexpr Vec2 ROW_SIZE{880.0f, 210.0f};
constexpr float FIRST_ROW_Y = -250.0f;
// The distance between the middles of two rows: 226 - 210 leaves a gap of 16. The gem list takes
// that difference as its spacing, while the bundle panel steps by the pitch itself.
constexpr float ROW_PITCH = 226.0f;
/// The gem shop's list: under the title, over the bundle and restore buttons.
constexpr Vec2 LIST_INSET_MIN{40.0f, 330.0f};
// In the 1640-unit window these insets leave a view 1640 - 330 - 115 = 1195 units high. Five gem
// rows take 5 x 210 + 4 x 16 = 1114, which fits even with 30 units of padding at both ends. The
// 330 at the bottom clears the bundle and restore buttons, whose tops are at 250 + 70 = 320.
constexpr Vec2 LIST_INSET_MAX{40.0f, 115.0f};
/// Room in the list for the sale bursts that hang over a row's top corner.
constexpr float LIST_PADDING = 30.0f;
constexpr Vec2 VIP_SECTION{900.0f, 420.0f};
constexpr Vec2 BUNDLE_WINDOW{1000.0f, 1200.0f};
constexpr Vec2 LIFE_WINDOW{900.0f, 980.0f};
constexpr Vec2 GATE_WINDOW{900.0f, 1400.0f};
constexpr Vec2 KEY_SIZE{200.0f, 150.0f};
// With keys of 200 x 150 the pitches leave gaps of 20 units across and 14 down, so a larger key
// needs larger pitches.
constexpr float KEY_PITCH_X = 220.0f;
constexpr float KEY_PITCH_Y = 164.0f;

// The pivot is fixed at the centre, so a position in this file names the middle of a box, also for
// boxes anchored to an edge: a box at the bottom edge must be raised by half its height to clear
// it.
GameObject* Box(const std::string& name, engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    return UiBuilder::Rect(name, parent, anchor, CENTRE, position, size)->gameObject();
}

engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                       Vec2 position, Vec2 size, bool sliced = false) {
    engine::Image* image = UiBuilder::AddImage(Box(name, parent, anchor, position, size), sprite, WHITE, sliced);
    image->SetPreserveAspect(!sliced);
    // These pictures lie on rows and buttons that are tapped as a whole; the tap has to pass
    // through them.
    image->SetRaycastTarget(false);
    return image;
}

template <class Label = ZorvText>
Label* Caption(engine::Transform* parent, const std::string& name, const char* font, int size, Color colour,
               Vec2 anchor, Vec2 position, Vec2 box, float outline, TextAnchor align = TextAnchor::MiddleCenter) {
    GameObject* go = Box(name, parent, anchor, position, box);
    engine::Text* text = UiBuilder::AddText(go, "", font, size, colour, align, outline);
    // The lower limit is the larger of half the size and READABLE_TEXT_SIZE, so a long translation
    // in a small caption does not shrink below what can be read.
    text->SetBestFit(true, std::max(size / 2, UiBuilder::READABLE_TEXT_SIZE), size);
    return go->AddComponent<Label>();
}

TableText* RowCaption(engine::Transform* parent, const std::string& name, const std::string& row, int size,
                      Color colour, Vec2 anchor, Vec2 position, Vec2 box, float outline) {
    GameObject* go = Box(name, parent, anchor, position, box);
    TableText* label = PopupPanels::RowLabel(go, row, size, colour, TextAnchor::MiddleCenter, 0.0f);
    // The outline is added afterwards, on the Text that RowLabel put on the object. A width of 0
    // leaves the label as RowLabel made it, which is why dark text on a light panel passes 0.
    if (outline > 0.0f) go->GetComponent<engine::Text>()->SetOutline(outline, UiBuilder::Ink());
    return label;
}

template <class TButton = Zorv::ZorvButtonInteractable>
TButton* Button(engine::Transform* parent, const std::string& name, const char* sprite, Vec2 anchor, Vec2 position,
                Vec2 size, std::function<void()> onTap = {}) {
    GameObject* go = Box(name, parent, anchor, position, size);
    UiBuilder::AddButton(go, sprite);
    auto* button = go->AddComponent<TButton>();
    // Classes that bring their own tap, such as RestoreButtonIos and SaleAdButton, are made
    // without onTap. Attaching the empty function would throw when it is called.
    if (onTap) button->AddOnClick(std::move(onTap));
    return button;
}

/// A panel over a dimmed backdrop, its close button on, asleep until the router opens it.
PopupFrame MakePanel(engine::Transform* parent, const std::string& name, Vec2 size, const std::string& titleRow) {
    // The panel is put to sleep before its callers fill it. They go on adding children to the
    // sleeping window, and nothing of it shows until the panel is opened.
    const PopupFrame panel =
        RewardScreenParts::Popup({.parent = parent, .name = name, .size = size, .titleRow = titleRow});
    panel.CloseButton();
    panel.Sleep();
    return panel;
}

/// The price button of a row: a green slab with the price text on it.
ZorvText* PriceButton(engine::Transform* row) {
    // Despite its look this is a picture and not a button: with its raycast target off, a tap on
    // the price falls through to the row, which carries the Button. The label comes back for the
    // row's item to write the price in.
    GameObject* go = Box("Price", row, RIGHT, {-170.0f, -4.0f}, {290.0f, 132.0f});
    UiBuilder::AddImage(go, "UI/Buttons/Green", WHITE, true)->SetRaycastTarget(false);
    return Caption(go->transform(), "Label", UiBuilder::NUMBER_FONT, 52, WHITE, CENTRE, {0.0f, 6.0f}, {250.0f, 100.0f},
                   4.0f);
}

// The row is an empty frame tied to a product id. InAppItem gets pointers to the icon, the count,
// the old count and the price and keeps them for filling in, so no amounts or prices are written
// here.
void GemRow(ShopUI* shop, engine::Transform* list, const char* productId) {
    // The position is zero because the ShopRowStack on the list sets the rows' places; a value
    // written here would not last.
    engine::Transform* rowT = Box(std::string("Row") + productId, list, TOP, {0.0f, 0.0f}, ROW_SIZE)->transform();
    UiBuilder::AddButton(rowT->gameObject(), "UI/Shop/Row");
    auto* item = rowT->gameObject()->AddComponent<InAppItem>();
    item->productId = productId;
    item->icon = Picture(rowT, "Icon", "", LEFT, {120.0f, 4.0f}, {170.0f, 170.0f});
    item->count =
        Caption(rowT, "Count", UiBuilder::NUMBER_FONT, 70, GOLD, CENTRE, {-40.0f, -18.0f}, {300.0f, 96.0f}, 6.0f);
    item->preSaleCount = Caption(rowT, "PreSaleCount", UiBuilder::NUMBER_FONT, 40, WHITE, CENTRE, {-40.0f, 56.0f},
                                 {220.0f, 56.0f}, 4.0f);
    // The red bar that strikes out the old count is a child of that count, so it moves and hides
    // together with it.
    Picture(item->preSaleCount->transform(), "Strike", "", CENTRE, {0.0f, 0.0f}, {150.0f, 6.0f})
        ->SetColor(Color::FromBytes(0xd4, 0x1e, 0x2a));
    item->price = PriceButton(rowT);
    // The burst hangs over the icon's corner; its holder is what the shop shows only during a sale.
    GameObject* holder = Box("SaleHolder", rowT, LEFT, {60.0f, 64.0f}, {130.0f, 130.0f});
    // There are two objects so that two owners can switch them apart: the shop turns the holder on
    // and off through saleObjs, and the SaleItem sits on the burst inside it.
    GameObject* burst = Box("Sale", holder->transform(), CENTRE, {0.0f, 0.0f}, {130.0f, 130.0f});
    UiBuilder::AddImage(burst, "UI/Shop/SaleBurst", WHITE, false)->SetRaycastTarget(false);
    auto* badge = burst->AddComponent<SaleItem>();
    badge->text = Caption(burst->transform(), "Label", UiBuilder::NUMBER_FONT, 40, WHITE, CENTRE, {0.0f, 2.0f},
                          {110.0f, 60.0f}, 4.0f);
    item->hangerDiscount = badge;
    shop->saleObjs.push_back(holder);
}

/// Opened and closed by its own active switch (ShopUI.OnBundleButtonClicked, CloseBundleUI).
GameObject* BuildBundles(engine::Transform* parent) {
    const PopupFrame panel = MakePanel(parent, "BundlePanel", BUNDLE_WINDOW, "ID_BUNDLES");
    constexpr std::array<const char*, 4> BUNDLES = {Ids::MINI_BUNDLE, Ids::MEGA_BUNDLE, Ids::PRO_BUNDLE,
                                                    Ids::ULTRA_BUNDLE};
    constexpr std::array<const char*, 4> ICONS = {"Store/Gems/Medium", "Store/Gems/Large", "Store/Gems/ExtraLarge",
                                                  "Store/Gems/ExtraExtraLarge"};
    // ICONS is read with the index of BUNDLES, so the two lists must keep the same length and
    // order; a bundle added to just one of them would get the wrong picture or read past the end.
    for (size_t i = 0; i < BUNDLES.size(); ++i) {
        // These rows have no stack to place them. Their middles stand at -250, -476, -702 and
        // -928, and the last one ends at -1033 in a window 1200 units high. A fifth would reach
        // -1259 and fall out of it.
        engine::Transform* rowT =
            Box(std::string("Row") + BUNDLES[i], panel.window->transform(), TOP,
                {0.0f, FIRST_ROW_Y - ROW_PITCH * static_cast<float>(i)}, ROW_SIZE)->transform();
        UiBuilder::AddButton(rowT->gameObject(), "UI/Shop/Row");
        auto* item = rowT->gameObject()->AddComponent<BundleAppItem>();
        item->productId = BUNDLES[i];
        item->icon = Picture(rowT, "Icon", ICONS[i], LEFT, {110.0f, 4.0f}, {160.0f, 160.0f});
        item->count =
            Caption(rowT, "Count", UiBuilder::NUMBER_FONT, 60, GOLD, CENTRE, {-90.0f, 30.0f}, {260.0f, 80.0f}, 5.0f);
        // Every bundle also holds as many of each of the four first boosters.
        constexpr std::array<const char*, 4> BOOSTERS = {"Boosters/Icons/Bomb", "Boosters/Icons/Magic",
                                                         "Boosters/Icons/Fireball", "Boosters/Icons/Snake"};
        for (size_t b = 0; b < BOOSTERS.size(); ++b) {
            // The icons stand at x = -250, -184, -118 and -52, with 6 units between them. The last
            // ends at -22, just before the box of the "x" label, which starts at -15.
            Picture(rowT, std::string("Booster") + std::to_string(b), BOOSTERS[b], CENTRE,
                    {-250.0f + 66.0f * static_cast<float>(b), -50.0f}, {60.0f, 60.0f});
        }
        // One label speaks for all four icons and takes its number from the Bomb count: a bundle
        // with 3 bombs reads "x3". It stays true only while the bundle gives the same amount of
        // the other three.
        Caption(rowT, "Each", UiBuilder::NUMBER_FONT, 40, WHITE, CENTRE, {40.0f, -50.0f}, {110.0f, 60.0f}, 4.0f)
            ->Set("x" + std::to_string(AppConfig::GetOrigRewardNumber(BUNDLES[i]).Bomb));
        item->price = PriceButton(rowT);
    }
    return panel.root;
}

/// In a level, the level-up that suits the player, at the top where the player looks first.
void LevelUpRow(engine::Transform* list, ShopRowStack* stack) {
    // This row has to be made before the gem rows, since the order of the children is the order in
    // the list.
    engine::Transform* rowT = Box("RowLevelUp", list, TOP, {0.0f, 0.0f}, ROW_SIZE)->transform();
    UiBuilder::AddButton(rowT->gameObject(), "UI/Shop/Row");
    auto* item = rowT->gameObject()->AddComponent<LevelUpShop>();
    item->icon = Picture(rowT, "Icon", "", LEFT, {120.0f, 4.0f}, {170.0f, 170.0f});
    RowCaption(rowT, "Title", "ID_LEVEL_UP", 60, GOLD, CENTRE, {-40.0f, 0.0f}, {300.0f, 110.0f}, 6.0f);
    item->price = PriceButton(rowT);
    // OnSale is handed over as a function and not as its present answer, so the stack can ask
    // again later and the row can come or go after the shop has been built.
    stack->AddConditionalRow(rowT->gameObject(), &LevelUpShop::OnSale);
}

/// Once the VIP feature is open: the store's VIP section, made the first time it shows.
void VipRow(engine::Transform* list, ShopRowStack* stack) {
    GameObject* holder = Box("VipSection", list, TOP, {0.0f, 0.0f}, VIP_SECTION);
    // The callback below lives on in the stack after this function returns. The Ref lets it notice
    // that the holder has been destroyed and stop there.
    engine::Ref<GameObject> ref(holder);
    stack->AddConditionalRow(
        holder,
        [] {
            // The order matters: HasInstance has to hold before Instance is used, and && stops at
            // the first false. If one test fails, the section does not show, and so it is not made
            // either.
            return PopupCanvas::CanOpenInThisScene(PopupCanvas::SceneScreen::VIP) &&
                   Subscriptions::SubscriptionManager::HasInstance() &&
                   Subscriptions::SubscriptionManager::Instance()->IsUnlocked() &&
                   Subscriptions::SubscriptionManager::Instance()->IsEventEnabledFromFirebase();
        },
        [ref] {
            if (!ref) return;
            // The argument true includes inactive children, so a section that was made earlier but
            // is asleep is found. Without it a second one would be made on top of the first.
            auto* section = ref->GetComponentInChildren<Subscriptions::SubscriptionStore>(true);
            if (section == nullptr) {
                // Instantiate finds the prefab by its name, so it must be registered first. This
                // can happen more than once if an earlier attempt made nothing.
                Subscriptions::SubscriptionPrefabs::Register();
                GameObject* made =
                    engine::Resources::Instantiate(Subscriptions::SubscriptionStore::PREFAB_NAME, ref->transform());
                // The holder stays empty in this case, and the search above comes up empty again
                // at the next showing, so the section is tried anew.
                if (made == nullptr) return;
                auto* rect = engine::RectTransform::Of(made);
                // With the anchors in opposite corners and no offsets, the section fills the 900 x
                // 420 holder, whatever size the prefab was made with.
                rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                rect->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
                section = made->GetComponent<Subscriptions::SubscriptionStore>();
                // The buy popup opens beneath the shop's canvas: the shop steps aside for it.
                if (engine::Transform* buy = made->transform()->Find("BecomeVip")) {
                    if (auto* button = buy->gameObject()->GetComponent<Zorv::ZorvButtonBase>()) {
                        // The handler is attached in the branch that makes the section, so it goes
                        // on once. Attached at each showing, the handlers would pile up on the
                        // same button. A prefab without "BecomeVip", or without a button on it, is
                        // simply left as it is.
                        button->AddOnClick([] {
                            if (ShopUI::HasInstance()) ShopUI::Instance()->Close();
                        });
                    }
                }
            }
            // This runs for a section just made and for one found from before. The null test
            // covers a prefab that lacks the SubscriptionStore component.
            if (section != nullptr) section->Show();
        });
}

/// While a rating is due on this device: a few gems for rating the game (the row removes itself otherwise).
void RateRow(engine::Transform* list) {
    engine::Transform* rowT = Box("RateRow", list, TOP, {0.0f, 0.0f}, ROW_SIZE)->transform();
    UiBuilder::AddButton(rowT->gameObject(), "UI/Shop/Row");
    Picture(rowT, "Icon", "Icons/Star", LEFT, {120.0f, 4.0f}, {150.0f, 150.0f});
    RowCaption(rowT, "Title", "ID_RATE_US", 60, GOLD, CENTRE, {-40.0f, 0.0f}, {300.0f, 110.0f}, 6.0f);
    // This has the shape and place of the price button in the other rows, but shows the gems to be
    // won. It takes no taps either; the RateCoinsButton sits on the row as a whole.
    GameObject* reward = Box("Reward", rowT, RIGHT, {-170.0f, -4.0f}, {290.0f, 132.0f});
    UiBuilder::AddImage(reward, "UI/Buttons/Green", WHITE, true)->SetRaycastTarget(false);
    Picture(reward->transform(), "Gem", "Icons/Gem", LEFT, {70.0f, 6.0f}, {90.0f, 90.0f});
    GameObject* amount = Box("Amount", reward->transform(), CENTRE, {40.0f, 6.0f}, {160.0f, 100.0f});
    auto* rate = rowT->gameObject()->AddComponent<Zorv::RateCoinsButton>();
    rate->coinsText = UiBuilder::AddText(amount, "", UiBuilder::NUMBER_FONT, 64, WHITE, TextAnchor::MiddleCenter, 5.0f);
    rate->CAN_AWARD_RATE = true;
    // The amounts are copied into the button's own list, so changing that list leaves AppConfig as
    // it was.
    rate->coins.assign(AppConfig::GoldGiftRate.begin(), AppConfig::GoldGiftRate.end());
}

// The shop component must exist before this is called: the gem rows add their sale holders to it,
// and the list and the footer are added to its hosts. The tweener goes back to Build, which opens
// the panel through it.
PlaneTweener* BuildGemShop(engine::Transform* parent, ShopUI* shop) {
    const PopupFrame panel = MakePanel(parent, "GemShop", SHOP_WINDOW, "ID_STORE");
    engine::Transform* window = panel.window->transform();
    // A masked view under the title over a list as tall as its rows: the five gem packs fill the view, what the
    // player has unlocked besides them is a scroll away.
    auto* view = UiBuilder::Stretch("List", window, LIST_INSET_MIN, LIST_INSET_MAX);
    // The image is fully transparent. It gives the view a surface to hit, so a drag that begins in
    // the gap between two rows still scrolls the list.
    UiBuilder::AddImage(view->gameObject(), "", Color{1.0f, 1.0f, 1.0f, 0.0f}, false);
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content =
        UiBuilder::Rect("Rows", view, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The anchors span the view's top edge, so the list is as wide as the view, and with its pivot
    // at the top it grows downwards. Its height starts at 0 and depends on the rows that
    // ShopRowStack lays out.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    // The rows are as wide as the layout allows, so there is nothing to see sideways; the list
    // moves up and down alone.
    scroll->SetHorizontal(false);
    scroll->MakeViewportMask();
    auto* stack = content->gameObject()->AddComponent<ShopRowStack>();
    stack->spacing = ROW_PITCH - ROW_SIZE.y;
    stack->padding = LIST_PADDING;
    // The calls from here on set the order of the rows: the level-up, the gem packs from GOLD_XXL
    // down to GOLD_S, the VIP section and the rating.
    LevelUpRow(content, stack);
    constexpr std::array<const char*, 5> GEMS = {Ids::GOLD_XXL, Ids::GOLD_XL, Ids::GOLD_L, Ids::GOLD_M, Ids::GOLD_S};
    for (const char* gem : GEMS) GemRow(shop, content, gem);
    VipRow(content, stack);
    RateRow(content);
    shop->hosts.push_back(content->gameObject());

    engine::Ref<ShopUI> ref(shop);
    auto* bundles = Button(window, "BundleButton", "UI/Buttons/Orange", BOTTOM, {-200.0f, 250.0f}, {380.0f, 140.0f},
                           [ref] {
                               if (ref) ref->OnBundleButtonClicked();
                           });
    RowCaption(bundles->transform(), "Label", "ID_BUNDLES", 56, WHITE, CENTRE, {0.0f, 6.0f}, {320.0f, 100.0f}, 4.0f);
    auto* restore = Button<RestoreButtonIos>(window, "RestoreButton", "UI/Buttons/Blue", BOTTOM, {200.0f, 250.0f},
                                             {380.0f, 140.0f});
    RowCaption(restore->transform(), "Label", "ID_RESTORE", 56, WHITE, CENTRE, {0.0f, 6.0f}, {320.0f, 100.0f}, 4.0f);

    // The footer covers 55 to 165 units above the window's bottom. The bundle and restore buttons
    // above it begin at 250 - 70 = 180, which leaves 15 units between them.
    GameObject* footer = Box("Footer", window, BOTTOM, {0.0f, 110.0f}, {880.0f, 110.0f});
    UiBuilder::AddImage(footer, "UI/Shop/Footer", WHITE, true)->SetRaycastTarget(false);
    Caption(footer->transform(), "Label", UiBuilder::BODY_FONT, 44, UiBuilder::Ink(), CENTRE, {0.0f, 4.0f},
            {820.0f, 90.0f}, 0.0f);
    footer->AddComponent<SaleFooter>();
    shop->hosts.push_back(footer);
    return panel.tweener;
}

PlaneTweener* BuildLifeShop(engine::Transform* parent) {
    const PopupFrame panel = MakePanel(parent, "LifeShop", LIFE_WINDOW, "ID_REFILL_LIFE");
    engine::Transform* window = panel.window->transform();
    // BuyLifeUI sits on the panel's root and so sleeps and wakes together with it. Its fields are
    // filled below while the panel is still asleep.
    auto* ui = panel.root->AddComponent<BuyLifeUI>();
    ui->tweener = panel.tweener;
    engine::Image* heart = Picture(window, "Heart", "Icons/Life", TOP, {0.0f, -330.0f}, {280.0f, 280.0f});
    // The number is a child of the heart, so it stays in the middle of it when the heart moves or
    // scales.
    ui->lifeCount = Caption(heart->transform(), "Count", UiBuilder::NUMBER_FONT, 76, WHITE, CENTRE, {0.0f, -4.0f},
                            {240.0f, 110.0f}, 6.0f);
    ui->timer = Caption(window, "Timer", UiBuilder::NUMBER_FONT, 52, UiBuilder::Ink(), CENTRE, {0.0f, -40.0f},
                        {500.0f, 80.0f}, 0.0f);
    ui->description = Caption(window, "Description", UiBuilder::BODY_FONT, 48, PopupPanels::BodyInk(), CENTRE,
                              {0.0f, -150.0f}, {760.0f, 130.0f}, 0.0f);
    engine::Ref<BuyLifeUI> ref(ui);
    // The handler goes through the Ref, so a tap that arrives after the panel is destroyed buys
    // nothing.
    auto* buy = Button(window, "BuyButton", "UI/Buttons/Green", BOTTOM, {0.0f, 150.0f}, {440.0f, 170.0f}, [ref] {
        if (ref) ref->BuyLife();
    });
    ui->buyButton = buy->gameObject();
    Picture(buy->transform(), "Gem", "Icons/Gem", LEFT, {90.0f, 8.0f}, {96.0f, 96.0f});
    ui->costText = Caption(buy->transform(), "Cost", UiBuilder::NUMBER_FONT, 70, WHITE, CENTRE, {40.0f, 8.0f},
                           {220.0f, 110.0f}, 5.0f);
    // Beside the gem price, a life for a video (on the map, where the free-rewards screen is).
    MapRewardButtons::FreeRewardsEntry(window, Zorv::ZorvSocialRewarder::RewardType::LIFE, {1.0f, 0.0f},
                                       {-120.0f, 150.0f});
    return panel.tweener;
}


// The gate component sits on a host that stays active, and just the panel inside it is shown and
// hidden, through popupPanel. That way the gate can be asked to open while nothing of it is on the
// screen. It gets the texts of the question, the answer and the attempts as fields to write.
AgeGateUI* BuildAgeGate(engine::Transform* parent) {
    GameObject* host = UiBuilder::Stretch("AgeGate", parent)->gameObject();
    auto* gate = host->AddComponent<AgeGateUI>();
    GameObject* root = PopupPanels::Root("AgeGatePanel", host->transform());
    GameObject* window = PopupPanels::Window(root, GATE_WINDOW, "ID_GROWN_UP");
    gate->popupPanel = root;
    engine::Ref<AgeGateUI> ref(gate);
    // Closing goes through the gate and not straight to the panel, so the gate learns that the
    // question was left unanswered.
    PopupPanels::CloseButton(window)->AddOnClick([ref] {
        if (ref) ref->ClosePopup();
    });
    engine::Transform* w = window->transform();
    // The question: "a + b =" over the answer field.
    gate->number1Text = Caption(w, "Number1", UiBuilder::NUMBER_FONT, 110, UiBuilder::Ink(), TOP, {-250.0f, -290.0f},
                                {200.0f, 140.0f}, 0.0f);
    // The four parts stand 160 units apart, at x = -250, -90, 70 and 230. Number boxes are 200
    // wide and sign boxes 120, so neighbours meet exactly, here at -150 and -30. A wider box would
    // run into the next one.
    gate->operationText = Caption(w, "Operation", UiBuilder::NUMBER_FONT, 110, UiBuilder::Ink(), TOP,
                                  {-90.0f, -290.0f}, {120.0f, 140.0f}, 0.0f);
    gate->number2Text = Caption(w, "Number2", UiBuilder::NUMBER_FONT, 110, UiBuilder::Ink(), TOP, {70.0f, -290.0f},
                                {200.0f, 140.0f}, 0.0f);
    // The equals sign does not change, so it is written here and no pointer to it is kept.
    Caption(w, "Equals", UiBuilder::NUMBER_FONT, 110, UiBuilder::Ink(), TOP, {230.0f, -290.0f}, {120.0f, 140.0f}, 0.0f)
        ->Set("=");
    GameObject* field = Box("AnswerField", w, TOP, {0.0f, -450.0f}, {520.0f, 140.0f});
    UiBuilder::AddImage(field, "UI/Panels/Inner", WHITE, true)->SetRaycastTarget(false);
    gate->answerInput = Caption(field->transform(), "Answer", UiBuilder::NUMBER_FONT, 96, UiBuilder::Ink(), CENTRE,
                                {0.0f, 0.0f}, {480.0f, 120.0f}, 0.0f);
    // The pad: 1-9, then erase, 0 and enter.
    for (int k = 0; k < 12; ++k) {
        const int col = k % 3;
        const int line = k / 3;
        const Vec2 at{KEY_PITCH_X * static_cast<float>(col - 1), -640.0f - KEY_PITCH_Y * static_cast<float>(line)};
        const char* sprite = k == 11 ? "UI/Buttons/Green" : (k == 9 ? "UI/Buttons/Orange" : "UI/Shop/Key");
        std::function<void()> tap;
        std::string label;
        // Keys 0 to 8 type 1 to 9, and key 10, in the middle of the last line, types 0. That
        // leaves 9 for erase and 11 for enter, which the sprite choice above has to agree with.
        if (k < 9 || k == 10) {
            const int digit = k < 9 ? k + 1 : 0;
            label = std::to_string(digit);
            // The digit is copied into the handler. It is a local of this turn of the loop, so a
            // reference to it would dangle by the time the key is tapped.
            tap = [ref, digit] {
                if (ref) ref->TypeDigit(digit);
            };
        } else if (k == 9) {
            label = "<";
            tap = [ref] {
                if (ref) ref->EraseDigit();
            };
        } else {
            label = "OK";
            tap = [ref] {
                if (ref) ref->OnEnterButtonClicked();
            };
        }
        auto* key = Button(w, "Key" + label, sprite, TOP, at, KEY_SIZE, tap);
        key->time = 0.1f;
        Caption(key->transform(), "Label", UiBuilder::NUMBER_FONT, 70, WHITE, CENTRE, {0.0f, 8.0f}, {160.0f, 110.0f},
                5.0f)
            ->Set(label);
    }
    gate->attemptsText = Caption(w, "Attempts", UiBuilder::BODY_FONT, 46, PopupPanels::BodyInk(), BOTTOM,
                                 {0.0f, 90.0f}, {760.0f, 80.0f}, 0.0f);
    // The panel is hidden again once everything is in it. The host stays on.
    root->SetActive(false);
    return gate;
}

}  // namespace

// Makes the whole shop on one canvas: the gem shop, the bundles, the life shop, the leaderboard,
// the VIP popups' parent and the age gate, in the order they are stacked. ShopUI and PopupCanvas
// are added here and get pointers to the parts they open. The parent may be null, which also
// decides how long the canvas lives.
GameObject* ShopScreens::Build(engine::Transform* parent) {
    // This comes ahead of the panels, because their sliced pictures depend on the borders of the
    // art.
    UiBuilder::RegisterArtBorders();
    engine::Canvas* canvas = UiBuilder::CreateCanvas(PREFAB, engine::Canvas::BLOCKABLE_LAYER, CANVAS_ORDER);
    canvas->gameObject()->AddComponent<SetCanvasSetting>();
    // With false the canvas keeps its local placement under the new parent and is not shifted to
    // hold its old place in the world.
    if (parent != nullptr) canvas->transform()->SetParent(parent, false);
    engine::Transform* t = canvas->transform();

    auto* shop = canvas->gameObject()->AddComponent<ShopUI>();
    shop->myTweener = BuildGemShop(t, shop);
    shop->blockerCanvas = shop->myTweener->gameObject()->GetComponent<engine::CanvasGroup>();
    shop->bundleUI = BuildBundles(t);
    auto* router = canvas->gameObject()->AddComponent<PopupCanvas>();
    router->lifeShop = BuildLifeShop(t);
    router->dravikLeaderboardPlane = SocialScreens::BuildLeaderboard(t);
    router->vipPopupParent = UiBuilder::Stretch("VipPopups", t);
    // The gate is made last and so lies over the shop that asks for it. The shop and the
    // AgeGateManager share this one gate.
    AgeGateUI* gate = BuildAgeGate(t);
    shop->ageGate = gate;
    canvas->gameObject()->AddComponent<AgeGateManager>()->ageGate = gate;
    // Without a parent the canvas survives a change of scene, so the shop is not built again for
    // the next one. Under a parent it lives and dies with that parent.
    if (parent == nullptr) engine::Object::DontDestroyOnLoad(canvas->gameObject());
    return canvas->gameObject();
}

void ShopScreens::MapButtons(engine::Transform* canvas) {
    constexpr float COLUMN_X = -127.0f;
    constexpr Vec2 BUTTON{170.0f, 170.0f};
    // Positions name the middle of a button, so its right edge stands 127 - 85 = 42 units from the
    // screen's edge. The next button is 190 units lower, which leaves 20 between two buttons of
    // 170.
    auto* sale = Button<SaleAdButton>(canvas, "SaleAdButton", "UI/Buttons/RoundRed", TOP_RIGHT, {COLUMN_X, -805.0f},
                                      BUTTON);
    Picture(sale->transform(), "Icon", "UI/Shop/SaleBurst", CENTRE, {0.0f, 4.0f}, {140.0f, 140.0f});
    GameObject* saleTag = Box("Tag", sale->transform(), BOTTOM, {0.0f, 0.0f}, {190.0f, 62.0f});
    UiBuilder::AddImage(saleTag, "UI/Panels/Ribbon", WHITE, true)->SetRaycastTarget(false);
    sale->label = Caption(saleTag->transform(), "Label", UiBuilder::TITLE_FONT, 34, WHITE, CENTRE, {0.0f, 4.0f},
                          {150.0f, 50.0f}, 3.0f);
    // The sale is looked up once, as the map is built; this line does not follow a sale that
    // starts or ends later.
    sale->gameObject()->SetActive(SaleManager::Instance()->IsIAPSaleOn());

    GameObject* product = Box("IAPProductAdButton", canvas, TOP_RIGHT, {COLUMN_X, -995.0f}, BUTTON);
    UiBuilder::AddButton(product, "UI/Buttons/RoundOrange");
    GameObject* badge = Box("Badge", product->transform(), BOTTOM, {0.0f, 0.0f}, {190.0f, 62.0f});
    UiBuilder::AddImage(badge, "UI/Panels/Ribbon", WHITE, true)->SetRaycastTarget(false);
    auto* tag = Caption<UnicodeManualText>(badge->transform(), "Label", UiBuilder::TITLE_FONT, 34, WHITE, CENTRE,
                                           {0.0f, 4.0f}, {150.0f, 50.0f}, 3.0f);
    // The object is switched off before the button component goes on and switched on again once
    // img and remainingTime are set, so the component does not wake with either of them missing.
    // This is why the button is put together by hand: the Button helper would add the component to
    // an active object.
    product->SetActive(false);
    auto* button = product->AddComponent<IAPProductAdButton>();
    button->img = Picture(product->transform(), "Icon", "", CENTRE, {0.0f, 8.0f}, {130.0f, 130.0f});
    button->remainingTime = tag;
    product->SetActive(true);
}

void ShopScreens::Register() {
    // The test makes a second call harmless, so Ensure can register each time it runs.
    if (!engine::Resources::HasPrefab(PREFAB)) engine::Resources::RegisterPrefab(PREFAB, &ShopScreens::Build);
}

// Can be called from any scene that needs the shop, as often as needed: it makes the canvas just
// once and points the game's popup hook at it. It is called without a parent, so the canvas it
// makes stays across scenes.
void ShopScreens::Ensure() {
    Register();
    // An existing PopupCanvas stands for the whole shop, since Build adds it to the same canvas as
    // the rest.
    if (!PopupCanvas::HasInstance()) engine::Resources::Instantiate(PREFAB);
    // The hook captures nothing, so it holds no pointer that could go stale, and setting it again
    // changes nothing.
    GameSceneController::ShowPopup = [](const std::string& popup) {
        // Only the name LIFE_SHOP leads to the life shop. Any other text, a misspelt or empty one
        // too, opens the gem shop.
        PopupCanvas::Show(popup == GameSceneController::LIFE_SHOP ? PopupCanvas::PopupType::LIFE_SHOP
                                                                  : PopupCanvas::PopupType::DIAMOND_SHOP);
    };
}

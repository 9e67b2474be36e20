/*
 * Builds the dialog object trees in code and registers the builders as prefabs by name. The
 * persistent canvas holds the dialog component, which later instantiates the message and pack
 * panels beneath itself. Both panels share the same frame: a dimmed backdrop as root, a window
 * with a ribbon title, a pop tween and a close button. Their builders store the created parts in
 * the fields of the panel component, and the code that opens a dialog fills those parts with texts
 * and pictures afterwards.
 */
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"

#include "ZorvLib/Lib/Helper/StopTime.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/SaveFailureNotice.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogButton.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Anchors and pivots are fractions of a rectangle with y pointing up. An offset from TOP therefore
// goes down into the window when it is negative, and one from BOTTOM goes up when it is positive.
constexpr Vec2 CENTER{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};

Color Dim() { return Color{0.05f, 0.03f, 0.12f, 0.6f}; }
Color BodyInk() { return Color::FromBytes(0x4a, 0x32, 0x6e); }

/// The dimmed full-screen backdrop that also keeps touches off the screen beneath.
GameObject* Backdrop(const char* name, engine::Transform* parent) {
    GameObject* root = UiBuilder::Stretch(name, parent)->gameObject();
    // The image stays a raycast target, unlike the decorations below that switch it off; that is
    // what catches touches beside the window.
    UiBuilder::AddImage(root, "", Dim(), false);
    return root;
}

/// The panel window with its ribbon title; returns the window.
GameObject* Window(engine::Transform* parent, Vec2 size, const char* panelSprite, engine::Text** title) {
    GameObject* window = UiBuilder::Rect("Window", parent, CENTER, CENTER, {0.0f, 0.0f}, size)->gameObject();
    engine::Image* panel = UiBuilder::AddImage(window, panelSprite, Color::white(), true);
    panel->SetPixelsPerUnitMultiplier(UiBuilder::FRAME_SCALE);
    // The ribbon is wider than the window, so that its folded ends stand out at both sides.
    GameObject* ribbon = UiBuilder::Rect("Ribbon", window->transform(), TOP, CENTER, {0.0f, 10.0f},
                                         {size.x + 60.0f, 180.0f})->gameObject();
    // Stretched whole: the band's arc and its folded ends keep their shape.
    UiBuilder::AddImage(ribbon, "UI/Panels/Ribbon", Color::white(), false)->SetRaycastTarget(false);
    // The insets keep the title off the folded ends: for a window 920 wide the ribbon is 980,
    // which leaves 680 for the text. A long title shrinks on a single line rather than wrapping.
    GameObject* titleGo = UiBuilder::Stretch("Title", ribbon->transform(), {150.0f, 46.0f}, {150.0f, 54.0f})
                              ->gameObject();
    *title = UiBuilder::AddText(titleGo, "", UiBuilder::TITLE_FONT, 64, Color::white(), TextAnchor::MiddleCenter, 5);
    (*title)->SetBestFit(true, 30, 64);
    (*title)->SetWordWrap(false);
    return window;
}

/// A round red close button with its cross, at the window's top right corner; while the dialog shows it, the
/// back key presses it, so that the key closes the dialog on top rather than reaching the screen beneath.
engine::Button* CloseButton(engine::Transform* window) {
    // The offset keeps the button clear of the ribbon. The ribbon is centred 10 above the window's
    // top edge and is 180 tall, so it ends 80 below that edge; the button is centred 150 below it
    // and is 112 tall, so it begins at 94.
    GameObject* go = UiBuilder::Rect("CloseButton", window, {1.0f, 1.0f}, CENTER, {-62.0f, -150.0f},
                                     {112.0f, 112.0f})->gameObject();
    engine::Button* button = UiBuilder::AddButton(go, "UI/Buttons/RoundRed");
    GameObject* cross = UiBuilder::Stretch("Cross", go->transform(), {28.0f, 28.0f}, {28.0f, 28.0f})->gameObject();
    // The cross takes no raycasts, so a tap on it reaches the round button beneath.
    UiBuilder::AddImage(cross, "Icons/Close", Color::white(), false)->SetRaycastTarget(false);
    go->AddComponent<Zorv::ZorvEscapeButton>();
    return button;
}

/// A text button: its picture and its label, sized `size`.
Zorv::ZorvDialogButton* TextButton(engine::Transform* parent, const char* sprite, Vec2 size, int fontSize) {
    GameObject* go = UiBuilder::Rect("ZorvDialogButton", parent, CENTER, CENTER, {0.0f, 0.0f}, size)->gameObject();
    UiBuilder::AddButton(go, sprite);
    // In a button of 350 by 136 the insets leave 294 by 92 for the label, which shrinks towards
    // size 24 when its text is too wide.
    GameObject* labelGo = UiBuilder::Stretch("Label", go->transform(), {28.0f, 18.0f}, {28.0f, 26.0f})->gameObject();
    engine::Text* label = UiBuilder::AddText(labelGo, "", UiBuilder::TITLE_FONT, fontSize, Color::white(),
                                             TextAnchor::MiddleCenter, 4);
    label->SetBestFit(true, 24, fontSize);
    label->SetWordWrap(false);
    auto* button = go->AddComponent<Zorv::ZorvDialogButton>();
    button->myText = label;
    return button;
}

// Puts the tween on the root but lets it scale the window alone, so the backdrop covers the screen
// at full size from the start. BackOut overshoots a little before it settles, and BackIn swells a
// little before it shrinks.
PlaneTweener* PopTweener(GameObject* root, GameObject* window) {
    auto* tweener = root->AddComponent<PlaneTweener>();
    tweener->tweenObject = window;
    tweener->showEffect = TweenMe::ShowEffect::Scale0to1;
    tweener->showTime = 0.35f;
    tweener->closeTime = 0.2f;
    tweener->enableTweenType = engine::Ease::BackOut;
    tweener->disableTweenType = engine::Ease::BackIn;
    return tweener;
}

GameObject* BuildDialogRoot(engine::Transform* parent) {
    // The builders all call this before they make any image, since any of them may be the first to
    // run.
    UiBuilder::RegisterArtBorders();
    engine::Canvas* canvas = UiBuilder::CreateCanvas("ZorvDialogCanvas", engine::Canvas::BLOCKABLE_LAYER,
                                                     ZorvDialogPrefabs::DIALOG_CANVAS_ORDER);
    canvas->gameObject()->AddComponent<SetCanvasSetting>();
    if (parent != nullptr) canvas->transform()->SetParent(parent, false);
    // The dialog component starts out below a canvas, so its Start finds a parent and leaves it
    // where it is.
    GameObject* holder = UiBuilder::Stretch("ZorvDialog", canvas->transform())->gameObject();
    holder->AddComponent<ZorvDialog>();
    // Has to share the object with ZorvDialog, which it looks up there with GetComponent.
    holder->AddComponent<SaveFailureNotice>();
    // Without a parent the canvas is a root object and is kept across scene loads, with the holder
    // as its child. Under a given parent it shares that parent's lifetime instead.
    if (parent == nullptr) engine::Object::DontDestroyOnLoad(canvas->gameObject());
    return canvas->gameObject();
}

GameObject* BuildDialogUI(engine::Transform* parent) {
    UiBuilder::RegisterArtBorders();
    GameObject* root = Backdrop("ZorvDialogUI", parent);
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<StopTime>();
    engine::Text* title = nullptr;
    GameObject* window = Window(root->transform(), {920.0f, 800.0f}, "UI/Panels/Panel", &title);
    PlaneTweener* tweener = PopTweener(root, window);

    // Measured down from the top of the 800 tall window, the icon spans 160 to 330, the text 340
    // to 550 and the button row 594 to 730. Changing one height or offset means checking its
    // neighbours.
    GameObject* iconGo = UiBuilder::Rect("Icon", window->transform(), TOP, CENTER, {0.0f, -245.0f},
                                         {170.0f, 170.0f})->gameObject();
    // This picture remains when the opener passes no icon, because Initialize replaces it just for
    // a given sprite.
    engine::Image* icon = UiBuilder::AddImage(iconGo, "Icons/Info", Color::white(), false);
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);

    GameObject* textGo = UiBuilder::Rect("MainText", window->transform(), CENTER, CENTER, {0.0f, -45.0f},
                                         {780.0f, 210.0f})->gameObject();
    engine::Text* mainText = UiBuilder::AddText(textGo, "", UiBuilder::BODY_FONT, 50, BodyInk(),
                                                TextAnchor::MiddleCenter, 0);
    mainText->SetBestFit(true, 30, 50);

    // Two buttons of 350 take 700 of the row's 820, which leaves up to 120 for the gap between
    // them.
    auto* buttons = UiBuilder::Rect("Buttons", window->transform(), BOTTOM, BOTTOM, {0.0f, 70.0f}, {820.0f, 136.0f});
    engine::Button* close = CloseButton(window->transform());

    // Added after the tween and StopTime, so that Awake can find both on the root even before the
    // fields below are set.
    auto* dialog = root->AddComponent<ZorvDialogUI>();
    dialog->buttonParent = buttons;
    dialog->mainText = mainText;
    dialog->titleText = title;
    dialog->closeButton = close;
    dialog->icon = icon;
    dialog->panel = window;
    dialog->tweener = tweener;
    dialog->stopTime = root->GetComponent<StopTime>();
    // The close button reports the empty text, "no button pressed": an offer closed by its cross is an offer
    // declined, and its opener hears so (the opener's group is restored all the same).
    engine::Ref<ZorvDialogUI> self(dialog);
    close->onClick.Add(dialog, [self] {
        if (self) self->ButtonClicked("");
    });
    return root;
}

// The centred position is provisional: LayoutButtons places the button in its row once all the
// labels are known.
GameObject* BuildDialogButton(engine::Transform* parent) {
    UiBuilder::RegisterArtBorders();
    return TextButton(parent, "UI/Buttons/Green", {350.0f, 136.0f}, 58)->gameObject();
}

/// An icon with a count beside it, for the pack's contents.
engine::Text* Content(engine::Transform* parent, const char* name, const char* sprite, Vec2 position) {
    // The 110 wide icon hugs the left edge of the 250 wide cell and the 130 wide count the right
    // edge, which leaves 10 between them.
    GameObject* cell = UiBuilder::Rect(name, parent, TOP, CENTER, position, {250.0f, 120.0f})->gameObject();
    GameObject* iconGo = UiBuilder::Rect("Icon", cell->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f},
                                         {110.0f, 110.0f})->gameObject();
    UiBuilder::AddImage(iconGo, sprite, Color::white(), false)->SetPreserveAspect(true);
    GameObject* countGo = UiBuilder::Rect("Count", cell->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f},
                                          {130.0f, 100.0f})->gameObject();
    engine::Text* count = UiBuilder::AddText(countGo, "", UiBuilder::TITLE_FONT, 60, Color::white(),
                                             TextAnchor::MiddleLeft, 4);
    count->SetWordWrap(false);
    return count;
}

// The pack panel has neither a StopTime nor a canvas group of its own, so opening it does not stop
// game time through this tree.
GameObject* BuildPackDialogUI(engine::Transform* parent) {
    UiBuilder::RegisterArtBorders();
    GameObject* root = Backdrop("ZorvPackDialogUI", parent);
    engine::Text* title = nullptr;
    GameObject* window = Window(root->transform(), {940.0f, 1240.0f}, "UI/Panels/PanelBlue", &title);
    PlaneTweener* tweener = PopTweener(root, window);
    engine::Transform* w = window->transform();
    auto* pack = root->AddComponent<ZorvPackDialogUI>();
    pack->titleText = title;
    pack->tweener = tweener;

    // The picture named here is a placeholder, since OpenPack sets the opener's icon over it.
    GameObject* iconGo = UiBuilder::Rect("Icon", w, TOP, CENTER, {0.0f, -340.0f}, {330.0f, 330.0f})->gameObject();
    pack->icon = UiBuilder::AddImage(iconGo, "Store/Packs/Welcome", Color::white(), false);
    pack->icon->SetPreserveAspect(true);
    pack->themedItems.emplace_back(pack->icon.get());

    GameObject* textGo = UiBuilder::Rect("MainText", w, TOP, CENTER, {0.0f, -560.0f}, {820.0f, 110.0f})->gameObject();
    pack->mainText = UiBuilder::AddText(textGo, "", UiBuilder::BODY_FONT, 46, Color::white(), TextAnchor::MiddleCenter, 3);
    pack->mainText->SetBestFit(true, 28, 46);

    // Lives before and after, then the boosters.
    pack->heartOld = Content(w, "HeartOld", "Icons/Life", {-300.0f, -690.0f});
    // The arrow sits in the gap between the two life cells. The left cell ends at -175, the arrow
    // spans -135 to -45 and the right cell begins at -15, counted from the window's middle.
    GameObject* arrow = UiBuilder::Rect("Arrow", w, TOP, CENTER, {-90.0f, -690.0f}, {90.0f, 90.0f})->gameObject();
    UiBuilder::AddText(arrow, "\xE2\x96\xB6", UiBuilder::NUMBER_FONT, 56, Color::FromBytes(0xFF, 0xD7, 0x3D),
                       TextAnchor::MiddleCenter, 3);
    pack->heartNew = Content(w, "HeartNew", "Icons/Life", {110.0f, -690.0f});
    pack->bombCount = Content(w, "Bomb", "Boosters/Icons/Bomb", {-200.0f, -820.0f});
    pack->colorCount = Content(w, "Colorful", "Boosters/Icons/Magic", {160.0f, -820.0f});

    GameObject* lifeGo = UiBuilder::Rect("InfiniteLife", w, TOP, CENTER, {0.0f, -930.0f}, {820.0f, 80.0f})->gameObject();
    pack->infiniteLifeText = UiBuilder::AddText(lifeGo, "", UiBuilder::BODY_FONT, 42,
                                                Color::FromBytes(0xFF, 0xE0, 0x66), TextAnchor::MiddleCenter, 3);

    GameObject* oldGo = UiBuilder::Rect("OldPrice", w, BOTTOM, CENTER, {0.0f, 250.0f}, {360.0f, 70.0f})->gameObject();
    pack->oldPriceText = UiBuilder::AddText(oldGo, "", UiBuilder::NUMBER_FONT, 44, Color::FromBytes(0xFF, 0xB4, 0xB4),
                                            TextAnchor::MiddleCenter, 3);
    // A child of the old price, so the line disappears with it when OpenPack deactivates that
    // object for an offer without a former price.
    GameObject* strike = UiBuilder::Rect("Strike", oldGo->transform(), CENTER, CENTER, {0.0f, 0.0f},
                                         {240.0f, 7.0f})->gameObject();
    UiBuilder::AddImage(strike, "", Color::FromBytes(0xE0, 0x2A, 0x3C), false)->SetRaycastTarget(false);
    strike->transform()->SetLocalRotation(-8.0f);

    // The holder has the same size as the button, so the centred button fills it exactly. The
    // button is built directly here, not instantiated by prefab name.
    auto* buyParent = UiBuilder::Rect("Buy", w, BOTTOM, BOTTOM, {0.0f, 80.0f}, {420.0f, 150.0f});
    pack->buyButton = TextButton(buyParent, "UI/Buttons/Green", {420.0f, 150.0f}, 62);

    engine::Button* close = CloseButton(w);
    engine::Ref<ZorvPackDialogUI> self(pack);
    // The cross goes to the pack's own ClosePressed here, whereas the message dialog reports an
    // empty button text.
    close->onClick.Add(pack, [self] {
        if (self) self->ClosePressed();
    });
    return root;
}

}  // namespace

// Must run before the first dialog is opened. The panel names have to match the template strings
// in ZorvDialog, or Show and the pack offers find no panel and return null.
void ZorvDialogPrefabs::Register() {
    engine::Resources::RegisterPrefab(DIALOG, BuildDialogRoot);
    engine::Resources::RegisterPrefab(DIALOG_UI, BuildDialogUI);
    engine::Resources::RegisterPrefab(DIALOG_BUTTON, BuildDialogButton);
    engine::Resources::RegisterPrefab(PACK_DIALOG_UI, BuildPackDialogUI);
}

// The tutorials of the first levels and of the boosters ("Tutorials/..." prefabs, each a picture with its line of
// help and a button that closes it; the swap tutorial points at the queue and ends on the first swap), and the
// new-bubble card.
#include "Scenes/GameScene.h"

#include "Orbline/Scripts/Gameplay/Scene/NewBallHelper.h"
#include "Scenes/GameSceneParts.h"
#include "Scripts/Special/SetHandPosition.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Localization/TableText.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/Tween/TweenMe.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 CENTER{0.5f, 0.5f};

// One row of the card table. `resource` serves as the prefab's key, as the sprite of the picture
// and, without its folder, as the object's name. Both pointers are copied into lambdas that
// outlive the registering call, so they must point to text that lives as long as the program, such
// as literals.
struct Tutorial {
    const char* resource;
    const char* helpRow;
};

// RegisterTutorials walks this table, so a new picture card needs no more code than a row here.
// The swap tutorial is left out because it has a layout and a builder of its own.
constexpr Tutorial CARDS[] = {
    {NewBallHelper::AIM, "ID_HOW_TO_PLAY_HELP_3"},   {NewBallHelper::BIRDS, "ID_HOW_TO_PLAY_HELP_1"},
    {NewBallHelper::MAGIC, "ID_MAGIC_DETAILS"},      {NewBallHelper::BOMB, "ID_BOMB_DETAILS"},
    {NewBallHelper::PEEK, "ID_PEEK_DESCRIPTION"},    {NewBallHelper::FIREBALL, "ID_FIREBALL_DETAILS"},
    {NewBallHelper::SNAKE, "ID_SNAKE_DETAILS"},
};

void Dim(GameObject* go, float alpha) {
    UiBuilder::AddImage(go, "", Color{0.05f, 0.03f, 0.12f, alpha}, false);
}

/// The button that closes the guide it belongs to.
engine::Button* OkButton(engine::Transform* parent, Vec2 position) {
    GameObject* go = UiBuilder::Rect("OkButton", parent, CENTER, CENTER, position, {420.0f, 150.0f})->gameObject();
    engine::Button* button = UiBuilder::AddButton(go, "UI/Buttons/Green");
    GameObject* labelGo = UiBuilder::Stretch("Label", go->transform(), {30.0f, 16.0f}, {30.0f, 26.0f})->gameObject();
    engine::Text* label =
        UiBuilder::AddText(labelGo, "", UiBuilder::TITLE_FONT, 64, Color::white(), TextAnchor::MiddleCenter, 5);
    label->SetBestFit(true, 28, 64);
    labelGo->AddComponent<TableText>("ID_OK");
    // An escape button, so the back key closes the guide just as a tap on OK does.
    auto* guard = go->AddComponent<Zorv::ZorvEscapeButton>();
    // The listener runs long after this function has returned, so it keeps a Ref to test and not
    // the raw pointer.
    engine::Ref<GameObject> self = go;
    guard->AddOnClick([self] {
        if (!self) return;
        // The helper is looked up on the tap, not while building, by walking up from the button.
        // This lets tutorials and the new-bubble card share the button, but it needs the guide to
        // hang somewhere below a NewBallHelper; without one the tap does nothing.
        if (auto* helper = self->GetComponentInParent<NewBallHelper>()) helper->Close();
    });
    return button;
}

/// A tutorial card: the dimmed level, the picture, its line of help, OK.
/// The object's name: the resource's, without its folder (names are path segments).
std::string ObjectName(const char* resource) {
    const std::string name = resource;
    // "Tutorials/X" becomes "X". When there is no slash, find returns npos, and npos + 1 wraps to
    // 0, so the whole name is kept. Just the first folder is cut off: "A/B/C" would give "B/C".
    return name.substr(name.find('/') + 1);
}

GameObject* BuildTutorial(engine::Transform* parent, const Tutorial& t) {
    GameObject* root = UiBuilder::Stretch(ObjectName(t.resource), parent)->gameObject();
    Dim(root, 0.55f);
    GameObject* window = UiBuilder::Rect("Window", root->transform(), CENTER, CENTER, {0.0f, 60.0f}, {820.0f, 1120.0f})
                             ->gameObject();
    UiBuilder::AddImage(window, "UI/Panels/PanelBlue", Color::white(), true)->SetPixelsPerUnitMultiplier(1.0f);
    GameObject* picture = UiBuilder::Rect("Picture", window->transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f},
                                          {540.0f, 675.0f})->gameObject();
    // The picture is loaded under the same name as the prefab, so each card needs a sprite with
    // the name of its resource.
    engine::Image* image = UiBuilder::AddImage(picture, t.resource, Color::white(), false);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    GameObject* help = UiBuilder::Rect("Help", window->transform(), CENTER, CENTER, {0.0f, -240.0f}, {720.0f, 150.0f})
                           ->gameObject();
    engine::Text* text =
        UiBuilder::AddText(help, "", UiBuilder::BODY_FONT, 50, UiBuilder::Ink(), TextAnchor::MiddleCenter, 0);
    text->SetWordWrap(true);
    text->SetBestFit(true, 30, 50);
    help->AddComponent<TableText>(t.helpRow);
    OkButton(window->transform(), {0.0f, -430.0f});
    // The tween sits on the root and scales the window alone, so the dimming covers the level at
    // once while the card pops in.
    auto* pop = root->AddComponent<TweenMe>();
    pop->tweenObject = window;
    pop->showEffect = TweenMe::ShowEffect::Scale0to1;
    pop->enableTweenType = engine::Ease::BackOut;
    // The card is created from a prefab, so it plays its opening by itself when enabled. The card
    // made in BuildCard leaves this unset, as its tween is handed to the helper.
    pop->showOnEnable = true;
    pop->showTime = 0.35f;
    return root;
}

/// The swap tutorial: a hand tapping the queue and "Tap to swap"; the level waits for the swap.
GameObject* BuildSwapTutorial(engine::Transform* parent) {
    // There is no dimming and no OK button here, because the player has to reach the queue
    // underneath to finish this tutorial.
    GameObject* root = UiBuilder::Stretch(ObjectName(NewBallHelper::SWAP), parent)->gameObject();
    // The pivot lies 51 from the left and 153 from the bottom of the 170 square, near the top of
    // the hand. Positions refer to that point and the tapping tween scales around it, so it stays
    // still while the rest of the hand shrinks to 85% and grows back.
    GameObject* hand = UiBuilder::Rect("Hand", root->transform(), {0.0f, 0.0f}, {0.3f, 0.9f}, {0.0f, 0.0f},
                                       {170.0f, 170.0f})->gameObject();
    engine::Image* handImage = UiBuilder::AddImage(hand, "Game/TutorialHand", Color::white(), false);
    handImage->SetRaycastTarget(false);
    hand->AddComponent<SetHandPosition>();
    // A child of the hand, with its bottom edge 10 above the hand's top edge. It follows the hand
    // wherever that is placed and pulses with it.
    GameObject* label = UiBuilder::Rect("TapToSwap", hand->transform(), {0.5f, 1.0f}, {0.5f, 0.0f}, {40.0f, 10.0f},
                                        {520.0f, 110.0f})->gameObject();
    UiBuilder::AddText(label, "", UiBuilder::TITLE_FONT, 66, Color::FromBytes(0xFF, 0xD8, 0x4A), TextAnchor::MiddleCenter,
                       7);
    label->AddComponent<TableText>("ID_TAP_TO_SWAP");
    auto* plane = root->AddComponent<PlaneTweener>();
    plane->showEffect = TweenMe::ShowEffect::Alpha;
    plane->showTime = 0.3f;
    // The hand taps, over and over.
    engine::Tween::Scale(hand, {0.85f, 0.85f, 1.0f}, 0.45f).Ease(engine::Ease::SineInOut).Repeat(-1, true).Unscaled();
    return root;
}

}  // namespace

// Stores builders under their resource names and creates no objects, so it has to run before the
// first tutorial is requested. Each request then builds a fresh card under the parent it is given.
void GameScene::RegisterTutorials() {
    for (const Tutorial& t : CARDS) {
        // Captured by value, so the stored builder holds no reference to the loop variable. The
        // copy is just two pointers.
        const Tutorial copy = t;
        engine::Resources::RegisterPrefab(t.resource,
                                          [copy](engine::Transform* parent) { return BuildTutorial(parent, copy); });
    }
    engine::Resources::RegisterPrefab(NewBallHelper::SWAP,
                                      [](engine::Transform* parent) { return BuildSwapTutorial(parent); });
}

// Needs parts.newBallHelper to be set, since it is used without a test. The card is built once and
// has no text or picture of its own: the helper receives the title, icon, description and tween,
// and fills them in for each new bubble. `parent` should lie under the helper, or the OK button
// won't find it.
void GameScene::BuildCard(Parts& parts, engine::Transform* parent) {
    NewBallHelper* helper = parts.newBallHelper;
    GameObject* root = UiBuilder::Stretch("NewBallCard", parent)->gameObject();
    Dim(root, 0.6f);
    GameObject* window = UiBuilder::Rect("Window", root->transform(), CENTER, CENTER, {0.0f, 40.0f}, {860.0f, 1000.0f})
                             ->gameObject();
    UiBuilder::AddImage(window, "UI/Panels/Panel", Color::white(), true)->SetPixelsPerUnitMultiplier(1.0f);
    GameObject* ribbon = UiBuilder::Rect("Ribbon", window->transform(), {0.5f, 1.0f}, CENTER, {0.0f, -6.0f},
                                         {920.0f, 180.0f})->gameObject();
    UiBuilder::AddImage(ribbon, "UI/Panels/Ribbon", Color::white(), true)->SetPixelsPerUnitMultiplier(1.0f);
    GameObject* title = UiBuilder::Stretch("Title", ribbon->transform(), {150.0f, 48.0f}, {150.0f, 56.0f})->gameObject();
    engine::Text* titleText =
        UiBuilder::AddText(title, "", UiBuilder::TITLE_FONT, 62, Color::white(), TextAnchor::MiddleCenter, 5);
    titleText->SetBestFit(true, 28, 62);
    helper->title = title->AddComponent<ZorvText>();
    GameObject* glow = UiBuilder::Rect("Glow", window->transform(), CENTER, CENTER, {0.0f, 110.0f}, {520.0f, 520.0f})
                           ->gameObject();
    UiBuilder::AddImage(glow, "Effects/Rays", Color{1.0f, 0.95f, 0.7f, 0.6f}, false)->SetRaycastTarget(false);
    GameObject* icon = UiBuilder::Rect("Icon", window->transform(), CENTER, CENTER, {0.0f, 110.0f}, {300.0f, 300.0f})
                           ->gameObject();
    // The sprite is set later through helper->icon. Keeping the aspect lets pictures of different
    // shapes fit the 300 square without being stretched.
    engine::Image* iconImage = UiBuilder::AddImage(icon, "", Color::white(), false);
    iconImage->SetPreserveAspect(true);
    iconImage->SetRaycastTarget(false);
    helper->icon = iconImage;
    GameObject* desc = UiBuilder::Rect("Description", window->transform(), CENTER, CENTER, {0.0f, -170.0f},
                                       {740.0f, 170.0f})->gameObject();
    engine::Text* descText =
        UiBuilder::AddText(desc, "", UiBuilder::BODY_FONT, 48, UiBuilder::Ink(), TextAnchor::MiddleCenter, 0);
    descText->SetWordWrap(true);
    descText->SetBestFit(true, 28, 48);
    helper->description = desc->AddComponent<ZorvText>();
    OkButton(window->transform(), {0.0f, -370.0f});
    auto* tween = root->AddComponent<TweenMe>();
    tween->tweenObject = window;
    tween->showEffect = TweenMe::ShowEffect::Scale0to1;
    tween->enableTweenType = engine::Ease::BackOut;
    tween->disableTweenType = engine::Ease::BackIn;
    tween->showTime = 0.35f;
    tween->closeTime = 0.25f;
    // The helper gets the tween and not the root, so it can play both the opening (0.35) and the
    // closing (0.25) of the card.
    helper->content = tween;
}

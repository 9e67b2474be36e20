/*
 * Builds the toast and loading overlays as object trees and registers the builder functions as
 * prefabs. Both builders start with OverlayCanvas, stretch a holder over the canvas, add the
 * visible parts under it, and finally put the controlling component on the holder and connect its
 * fields. They return the canvas object, which is the root of the overlay.
 */
#include "ZorvLib/Lib/Helper/ZorvOverlayPrefabs.h"

#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvLoading.h"
#include "ZorvLib/Lib/UI/Canvas/SetCanvasSetting.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "ZorvLib/Lib/UI/Image/ZorvSpinner.h"
#include "ZorvLib/Lib/UI/Text/UiTexts.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;

// Registers the art borders first, because AddImage slices the toast panel only if its border is
// known by then. Without a parent the canvas is a root kept across scene loads; with one it
// belongs to that parent and is not marked to persist.
engine::Canvas* OverlayCanvas(const char* name, int order, engine::Transform* parent) {
    UiBuilder::RegisterArtBorders();
    engine::Canvas* canvas = UiBuilder::CreateCanvas(name, engine::Canvas::BLOCKABLE_LAYER, order);
    canvas->gameObject()->AddComponent<SetCanvasSetting>();
    if (parent != nullptr) {
        canvas->transform()->SetParent(parent, false);
    } else {
        engine::Object::DontDestroyOnLoad(canvas->gameObject());
    }
    return canvas;
}

GameObject* BuildToast(engine::Transform* parent) {
    engine::Canvas* canvas = OverlayCanvas("ZorvToastCanvas", ZorvOverlayPrefabs::TOAST_CANVAS_ORDER, parent);
    GameObject* holder = UiBuilder::Stretch("ZorvToast", canvas->transform())->gameObject();
    // Anchor and pivot are both at the bottom centre, so the panel covers heights 330 to 506 of
    // the canvas and leaves 70 units on each side of the 1080 width.
    GameObject* panel = UiBuilder::Rect("ToastPanel", holder->transform(), {0.5f, 0.0f}, {0.5f, 0.0f},
                                        {0.0f, 330.0f}, {940.0f, 176.0f})->gameObject();
    UiBuilder::AddImage(panel, "UI/Panels/Toast", Color::white(), true)->SetRaycastTarget(false);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    // A notice never takes a touch from the screen beneath it.
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // The margins leave the text 828 x 122 units of the 940 x 176 panel; the top margin is 6
    // larger than the bottom one.
    GameObject* textGo = UiBuilder::Stretch("Text", panel->transform(), {56.0f, 24.0f}, {56.0f, 30.0f})->gameObject();
    engine::Text* text = UiBuilder::AddText(textGo, "", UiBuilder::BODY_FONT, 46, Color::white(),
                                            engine::TextAnchor::MiddleCenter, 3);
    // A long message shrinks from 46 down to 26 at the smallest.
    text->SetBestFit(true, 26, 46);
    auto* toast = holder->AddComponent<ZorvToast>();
    toast->textUI = text;
    toast->canvasGroup = group;
    return canvas->gameObject();
}

// Backdrop, spinner and label all sit under `content`, so a single SetActive hides them together
// while the holder with the ZorvLoading component stays active and can show them again.
GameObject* BuildLoading(engine::Transform* parent) {
    engine::Canvas* canvas = OverlayCanvas("ZorvLoadingCanvas", ZorvOverlayPrefabs::LOADING_CANVAS_ORDER, parent);
    GameObject* holder = UiBuilder::Stretch("ZorvLoading", canvas->transform())->gameObject();
    GameObject* content = UiBuilder::Stretch("Content", holder->transform())->gameObject();
    GameObject* backdrop = UiBuilder::Stretch("Backdrop", content->transform())->gameObject();
    // The empty name makes this a plain black area. Its alpha is only a starting value, as
    // ZorvLoading::Show sets the colour on each call.
    engine::Image* bground = UiBuilder::AddImage(backdrop, "", Color{0.0f, 0.0f, 0.0f, ZorvLoading::DARK_ALPHA}, false);
    // Centred 60 above the middle, the spinner spans -70 to 190. The label below spans -225 to
    // -115, which leaves a gap of 45 units.
    GameObject* spinnerGo = UiBuilder::Rect("Spinner", content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                            {0.0f, 60.0f}, {260.0f, 260.0f})->gameObject();
    UiBuilder::AddImage(spinnerGo, "UI/Loading/Spinner", Color::white(), false)->SetRaycastTarget(false);
    auto* spinner = spinnerGo->AddComponent<ZorvSpinner>();
    GameObject* labelGo = UiBuilder::Rect("Label", content->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                          {0.0f, -170.0f}, {800.0f, 110.0f})->gameObject();
    // The text is looked up once, when the overlay is built.
    UiBuilder::AddText(labelGo, UiTexts::Get(Localization::rowIds::ID_LOADING), UiBuilder::TITLE_FONT, 64,
                       Color::white(), engine::TextAnchor::MiddleCenter, 4);
    auto* loading = holder->AddComponent<ZorvLoading>();
    loading->content = content;
    loading->bground = bground;
    loading->rotatingAnimator = spinner;
    return canvas->gameObject();
}

}  // namespace

// Hands over functions, not finished objects. It has to run before either overlay is requested by
// name.
void ZorvOverlayPrefabs::Register() {
    engine::Resources::RegisterPrefab(TOAST, BuildToast);
    engine::Resources::RegisterPrefab(LOADING, BuildLoading);
}

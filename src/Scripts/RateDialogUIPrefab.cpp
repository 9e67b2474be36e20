/*
 * Registers the builder of the rate panel and lays the panel out in code. The opener is placed in
 * a scene and the prefab is filed under the same resource name that the opener's class declares.
 * The build makes a sleeping popup frame, adds the panel component, fills in its label references
 * and wires the two buttons to it. The root is returned still asleep, so the component first
 * enables with its labels already assigned.
 */
#include "Scripts/RateDialogUIPrefab.h"

#include <string>

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RateDialog.h"
#include "Scripts/RateDialogUI.h"
#include "Scripts/RewardScreenParts.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Parts = RewardScreenParts;
using namespace ScreenConstants;

constexpr Vec2 WINDOW{900.0f, 1080.0f};

}  // namespace

void RateDialogUIPrefab::Register() { engine::Resources::RegisterPrefab(RateDialog::RESOURCE_NAME, &Build); }

void RateDialogUIPrefab::PlaceOpener(engine::Transform* parent) {
    // Checked first, so placing another opener does not file the prefab a second time.
    if (!engine::Resources::HasPrefab(RateDialog::RESOURCE_NAME)) Register();
    UiBuilder::Stretch("RateDialog", parent)->gameObject()->AddComponent<RateDialog>();
}

GameObject* RateDialogUIPrefab::Build(engine::Transform* parent) {
    // The root must sleep during the build: the panel's OnEnable writes into the labels assigned
    // further down and skips those that are still empty.
    const PopupFrame popup = Parts::Popup({.parent = parent,
                                           .name = RateDialog::RESOURCE_NAME,
                                           .size = WINDOW,
                                           .titleRow = "ID_RATE_US",
                                           .wake = PopupWake::AtOpening});
    GameObject* root = popup.root;
    GameObject* window = popup.window;
    auto* panel = root->AddComponent<RateDialogUI>();

    for (int i = 0; i < 5; ++i) {
        // Centres the row on the middle star: i = 0 to 4 gives x = -300, -150, 0, 150, 300.
        const float x = (static_cast<float>(i) - 2.0f) * 150.0f;
        // An arch: the middle star is highest at -270 and larger, its neighbours sit at -290 and
        // the outer two at -320.
        const float y = i == 2 ? -270.0f : (i == 1 || i == 3 ? -290.0f : -320.0f);
        Parts::Picture(window->transform(), "Star" + std::to_string(i), "Icons/Star", TOP, {x, y},
                       {i == 2 ? 170.0f : 140.0f, i == 2 ? 170.0f : 140.0f});
    }
    // Neither this label nor the reward label gets its text here; the panel sets both each time it
    // is enabled.
    panel->text = Parts::Label(window->transform(), "Text", UiBuilder::BODY_FONT, 46, PopupPanels::BodyInk(), TOP,
                               {0.0f, -490.0f}, {780.0f, 200.0f}, 0.0f);
    Parts::Picture(window->transform(), "Gem", "Icons/Gem", TOP, {-150.0f, -660.0f}, {110.0f, 110.0f});
    panel->rewardedCoinsText = Parts::Label(window->transform(), "Reward", UiBuilder::TITLE_FONT, 64, GOLD, TOP,
                                            {60.0f, -660.0f}, {320.0f, 100.0f}, 5.0f);

    // The button callbacks hold this reference and test it, so a tap does nothing once the panel
    // is gone.
    engine::Ref<RateDialogUI> ref(panel);
    GameObject* rate = Parts::ButtonObject(window->transform(), "RateButton", "UI/Buttons/Green", TOP,
                                           {0.0f, -830.0f}, {520.0f, 160.0f});
    Parts::RowLabel(rate->transform(), "Label", "ID_RATE", UiBuilder::TITLE_FONT, 64, Color::white(), Parts::CENTRE,
                    {0.0f, 8.0f}, {420.0f, 110.0f}, 5.0f);
    rate->AddComponent<Zorv::ZorvButtonInteractable>()->AddOnClick([ref] {
        if (ref) ref->RateNow();
    });
    GameObject* later = Parts::ButtonObject(window->transform(), "LaterButton", "UI/Buttons/Blue", TOP,
                                            {0.0f, -980.0f}, {380.0f, 110.0f});
    Parts::RowLabel(later->transform(), "Label", "ID_LATER", UiBuilder::TITLE_FONT, 48, Color::white(),
                    Parts::CENTRE, {0.0f, 6.0f}, {300.0f, 80.0f}, 4.0f);
    later->AddComponent<Zorv::ZorvEscapeButton>()->AddOnClick([ref] {
        if (ref) ref->LaterClicked();
    });
    return root;
}

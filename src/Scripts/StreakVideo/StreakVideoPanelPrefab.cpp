/*
 * Builds the streak panel in code and registers the builder under the name StreakVideo
 * instantiates. Build makes the popup frame first, then puts the marks, texts and watch button
 * into its window. It links them to the StreakVideoPopup on the root, through which StreakVideo
 * later fills in the count and hooks up the button.
 */
#include "Scripts/StreakVideo/StreakVideoPanelPrefab.h"

#include <string>

#include "Scripts/Home/PopupPanels.h"
#include "Scripts/RewardScreenParts.h"
#include "Scripts/StreakVideo/StreakVideo.h"
#include "Scripts/StreakVideo/StreakVideoPopup.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "ZorvLib/Lib/UI/Buttons/ZorvEscapeButton.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Parts = RewardScreenParts;
using namespace ScreenConstants;

constexpr Vec2 WINDOW{900.0f, 1060.0f};
constexpr float MARK = 190.0f;
// Distance between the centres of neighbouring marks: at 190 wide they leave gaps of 40, and three
// span 650 of the window's 900.
constexpr float MARK_PITCH = 230.0f;

}  // namespace

// Has to run before the entry button is first pressed, because ShowMainPanel finds the panel by
// this name.
void StreakVideoPanelPrefab::Register() { engine::Resources::RegisterPrefab(StreakVideo::RESOURCE_NAME, &Build); }

GameObject* StreakVideoPanelPrefab::Build(engine::Transform* parent) {
    const PopupFrame frame = Parts::Popup({.parent = parent,
                                           .name = StreakVideo::RESOURCE_NAME,
                                           .size = WINDOW,
                                           .titleRow = "ID_REWARD_VIDEO",
                                           .wake = PopupWake::AtOpening});
    GameObject* root = frame.root;
    GameObject* window = frame.window;
    auto* popup = root->AddComponent<StreakVideoPopup>();

    for (int i = 0; i < StreakVideo::STREAK_MAX_WATCH_COUNT; ++i) {
        // Gives -230, 0 and 230 for the three marks. The 1.0f is the middle index of three, so
        // another streak length needs another value here to stay centred. Marks are added from
        // left to right, the order in which UpdateCounter lights them.
        const float x = (static_cast<float>(i) - 1.0f) * MARK_PITCH;
        popup->marks.emplace_back(Parts::Picture(window->transform(), "Mark" + std::to_string(i),
                                                 "Map/Icons/StreakVideo", TOP, {x, -330.0f}, {MARK, MARK}));
    }
    popup->countText = Parts::Label(window->transform(), "Count", UiBuilder::TITLE_FONT, 60, Color::white(), TOP,
                                    {0.0f, -500.0f}, {700.0f, 90.0f}, 5.0f);
    popup->DescriptionText = Parts::Label(window->transform(), "Description", UiBuilder::BODY_FONT, 46,
                                          PopupPanels::BodyInk(), TOP, {0.0f, -640.0f}, {780.0f, 150.0f}, 0.0f);

    GameObject* watch = Parts::ButtonObject(window->transform(), "WatchAdButton", "UI/Buttons/Green", TOP,
                                            {0.0f, -860.0f}, {520.0f, 170.0f});
    Parts::Picture(watch->transform(), "Icon", "Icons/Video", {0.0f, 0.5f}, {110.0f, 8.0f}, {110.0f, 110.0f});
    Parts::RowLabel(watch->transform(), "Label", "ID_WATCH", UiBuilder::TITLE_FONT, 64, Color::white(),
                    {0.5f, 0.5f}, {50.0f, 8.0f}, {320.0f, 110.0f}, 5.0f);
    // No click handler is set here; ShowMainPanel adds it each time it opens the panel.
    popup->watchAdBtn = watch->GetComponent<engine::Button>();

    frame.CloseButton();
    return root;
}

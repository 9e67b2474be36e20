// Small widgets, scene helpers, screen-shape helpers and the story clip.
#include <gtest/gtest.h>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ScreensTestSupport.h"
#include "Scripts/StoryClip/PlayClip.h"
#include "engine/text/Utf8.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/ZorvTween.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogPrefabs.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/SceneHelpers/DelayedDisable.h"
#include "ZorvLib/Lib/UI/SceneHelpers/DeviceOrientationMonitor.h"
#include "ZorvLib/Lib/UI/SceneHelpers/OrientationVisibility.h"
#include "ZorvLib/Lib/UI/SceneHelpers/ResolutionItem.h"
#include "ZorvLib/Lib/UI/Screen/CameraOrthoSizeCtrl.h"
#include "ZorvLib/Lib/UI/Screen/CanvasWorldUtility.h"
#include "ZorvLib/Lib/UI/Screen/iPhoneXContainer.h"
#include "ZorvLib/Lib/UI/Widgets/AnimateTableTexts.h"
#include "ZorvLib/Lib/UI/Widgets/ComingSoonButton.h"
#include "ZorvLib/Lib/UI/Widgets/DuplicateButton.h"
#include "ZorvLib/Lib/UI/Widgets/ProgressBar_Controller.h"
#include "ZorvLib/Lib/UI/Widgets/ToggleObjects.h"
#include "engine/components/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace screens_test {
namespace {

using Zorv::ZorvUILib;

// Fixture for widgets that lean on process-wide state: singletons, the current language, the
// screen size source and a static callback. The constructor sets this up and the destructor puts
// back what tests replace, so one test's screen shape or clock does not reach the next.
class SmallWidgetsTest : public ScreensTest {
protected:
    // The language is set to English for each test, which also undoes the switch to Japanese that
    // the typewriter test makes and does not reverse itself.
    SmallWidgetsTest() {
        Zorv::ZorvUpdateManager::Instance();
        Zorv::ZorvTween::Instance();
        TextStrings::Instance()->Initialize("EN");
    }
    // These are statics that outlive the fixture. The size source and newLevelsTime hold callables
    // installed by a test, so both are cleared here along with the cached values.
    ~SmallWidgetsTest() override {
        ZorvUILib::SetScreenSizeSource(nullptr);
        ZorvUILib::ResetCache();
        ComingSoonButton::newLevelsTime = nullptr;
    }
    // Replaces the screen size for the rest of the test. Width and height are captured by value
    // because the source is stored and called after this function has returned. Call it before
    // activating an object that reads the shape.
    static void Screen(int width, int height) {
        ZorvUILib::SetScreenSizeSource([width, height] { return ZorvUILib::ScreenSize{width, height}; });
        ZorvUILib::GetMyLerpResolution(true);
    }
    // Makes a button under a canvas that is created on first use and shared by later calls in the
    // same test. The engine button goes on first, so a widget added by the caller finds it already
    // on the object.
    engine::GameObject* UiButton(const std::string& name) {
        if (!canvas) {
            canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
            canvas->AddComponent<engine::Canvas>();
        }
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, canvas->transform());
        go->AddComponent<engine::Button>();
        return go;
    }
    engine::GameObject* canvas = nullptr;
};

// ---- the typewriter ------------------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, TheTypewriterCutsOnWholeCharacters) {
    // Eight characters of three bytes each in UTF-8. A cut that counted bytes would return a
    // broken first character for a count of 1.
    const std::string japanese = "日本語のテキスト";
    EXPECT_EQ(AnimateTableTexts::Prefix(japanese, 1), "日");
    EXPECT_EQ(AnimateTableTexts::Prefix(japanese, 3), "日本語");
    // Seven characters but eleven bytes: the cedilla letter takes two, the balloon four and the
    // other five one each. The exclamation mark is the eighth character and stays out.
    EXPECT_EQ(AnimateTableTexts::Prefix("Ça va 🎈!", 7), "Ça va 🎈");
    // A count past the end gives the whole text, and zero or a negative count gives an empty one,
    // so callers need not clamp.
    EXPECT_EQ(AnimateTableTexts::Prefix("abc", 10), "abc");
    EXPECT_EQ(AnimateTableTexts::Prefix("abc", 0), "");
    EXPECT_EQ(AnimateTableTexts::Prefix("abc", -2), "");
    // Typing time is not proportional to length: twenty characters take 2.0 s, but four take 0.9 s
    // rather than 0.4 s.
    EXPECT_FLOAT_EQ(AnimateTableTexts::TypeSeconds(20), 2.0f);
    EXPECT_FLOAT_EQ(AnimateTableTexts::TypeSeconds(4), 0.9f);
}

TEST_F(SmallWidgetsTest, TheTypewriterTypesHoldsErasesAndTypesAgainNeverSplittingACharacter) {
    TextStrings::Instance()->Initialize("JA");
    const std::string row = TextStrings::Get(Localization::rowIds::ID_HOW_TO_PLAY_HELP_1);
    const int length = static_cast<int>(engine::Utf8::Length(row));
    // More bytes than characters proves that the row has multi-byte characters. Without that the
    // validity check in the loop below could not catch a split one.
    ASSERT_GT(row.size(), static_cast<size_t>(length));  // multi-byte characters

    // Created inactive so that rowIds is filled before the component is first enabled. Activation
    // is what starts the effect.
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Typewriter", nullptr, false);
    go->AddComponent<engine::Text>();
    auto* typewriter = go->AddComponent<AnimateTableTexts>();
    typewriter->rowIds = {"ID_HOW_TO_PLAY_HELP_1"};
    go->SetActive(true);
    EXPECT_EQ(typewriter->Get(), "");

    // Half a second of waiting comes before the first character, then the typing time for the
    // row's length in characters, not bytes.
    const double typed = 0.5 + AnimateTableTexts::TypeSeconds(length);
    bool partial = false;
    // Looks at the text after every frame, since a split character might show for one frame only.
    // Finding the shown text at position 0 of the row means it is a prefix, which an empty text
    // also satisfies.
    while (Now() < typed + 0.05) {
        host.Step();
        const std::string shown = typewriter->Get();
        EXPECT_TRUE(engine::Utf8::IsValid(shown)) << shown;
        EXPECT_EQ(row.rfind(shown, 0), 0u) << shown;
        // Records that some frame showed part of the row. A widget that jumped from nothing to the
        // full text would pass the other checks.
        partial = partial || (!shown.empty() && shown != row);
    }
    EXPECT_TRUE(partial);
    EXPECT_EQ(typewriter->Get(), row);
    // The full row holds for 2.5 s after typing, so it is still whole at 2.4 s. Erasing has
    // finished 0.55 s after the hold ends, and by 3.3 s the next round has begun to show
    // characters.
    StepTo(typed + 2.4);
    EXPECT_EQ(typewriter->Get(), row);
    StepTo(typed + 2.5 + 0.55);
    EXPECT_EQ(typewriter->Get(), "");
    StepTo(typed + 3.0 + 0.3);
    EXPECT_FALSE(typewriter->Get().empty());
    // With a single row the second round comes back to index 0.
    EXPECT_EQ(typewriter->selectedIndex, 0);

    // Disabling in the middle of the second round must stop the effect. If it went on, three more
    // seconds would change the text.
    go->SetActive(false);
    const std::string held = typewriter->Get();
    StepFor(3.0);
    EXPECT_EQ(typewriter->Get(), held);
}

// ---- buttons -------------------------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, ComingSoonAnswersOnlyOnceEveryLevelIsOpen) {
    // The dialog prefab is registered before it is instantiated by name, and it exists before the
    // first tap, so a missing dialog below means that the button did not ask for one.
    ZorvDialogPrefabs::Register();
    engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    engine::GameObject* go = UiButton("ComingSoon");
    auto* button = go->AddComponent<ComingSoonButton>();
    host.Step();
    // One level below the 20000 at which the button starts to answer, so the pair of calls pins
    // the exact boundary.
    LevelPlayerPrefs::SetMaxUnlockedLevel(19999);
    button->OnClick();
    host.Step();
    EXPECT_TRUE(button->IsInteractable());  // no tap guard either
    EXPECT_EQ(engine::FindObjectOfType<ZorvDialogUI>(), nullptr);

    LevelPlayerPrefs::SetMaxUnlockedLevel(20000);
    // Thirty hours ahead gives the message a remaining time. That part depends on the clock, so
    // the checks below compare the fixed sentence and require something after it instead of
    // matching the whole text.
    ComingSoonButton::newLevelsTime = [] { return std::optional<Zorv::DateTime>(Zorv::DateTime::UtcNow().AddHours(30)); };
    button->OnClick();
    host.Step();
    ZorvDialogUI* dialog = engine::FindObjectOfType<ZorvDialogUI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleText->text(), "Thank you");
    EXPECT_EQ(dialog->mainText->text().rfind("Good job. New levels coming soon! ", 0), 0u);
    EXPECT_GT(dialog->mainText->text().size(), std::string("Good job. New levels coming soon! ").size());
    // A release time three hours in the past leaves the bare sentence, with no negative countdown
    // behind it.
    ComingSoonButton::newLevelsTime = [] { return std::optional<Zorv::DateTime>(Zorv::DateTime::UtcNow().AddHours(-3)); };
    EXPECT_EQ(ComingSoonButton::ComingSoonText(), "Good job. New levels coming soon! ");
}

TEST_F(SmallWidgetsTest, ADuplicateButtonPressesItsTwinOnlyWhenTheTwinCanBePressed) {
    engine::GameObject* twinGo = UiButton("Twin");
    // The twin is a real interactable button with its own tap guard, so the duplicate's press
    // passes through the same conditions as a player's tap. The counter shows how many presses got
    // through.
    auto* twin = twinGo->AddComponent<Zorv::ZorvButtonInteractable>();
    int twinPresses = 0;
    twin->AddOnClick([&twinPresses] { ++twinPresses; });
    engine::GameObject* go = UiButton("Duplicate");
    auto* duplicate = go->AddComponent<DuplicateButton>();
    duplicate->dupButton = twin;
    host.Step();
    duplicate->OnClick();
    EXPECT_EQ(twinPresses, 1);

    host.Step(90);  // past both tap guards
    // The duplicate itself can still be tapped here, but a twin that is not interactable must not
    // receive the press.
    twin->SetIsInteractable(false);
    duplicate->OnClick();
    EXPECT_EQ(twinPresses, 1);

    twin->SetIsInteractable(true);
    // With addDelay the press is passed on later: the count is unchanged right after the click and
    // has risen within 0.6 s. The 90 frames before it let the guard from the previous click run
    // out.
    duplicate->addDelay = true;
    host.Step(90);
    duplicate->OnClick();
    EXPECT_EQ(twinPresses, 1);
    StepFor(0.6);
    EXPECT_EQ(twinPresses, 2);
}

TEST_F(SmallWidgetsTest, ToggleObjectsShowsOneSetAndHidesTheOther) {
    // Both objects start in the state opposite to the one expected, so the toggle has to change
    // each of them to pass.
    engine::GameObject* on = engine::GameObject::Create("On", nullptr, false);
    engine::GameObject* off = engine::GameObject::Create("Off");
    engine::GameObject* go = engine::GameObject::Create("Toggle", nullptr, false);
    auto* toggle = go->AddComponent<ToggleObjects>();
    // The null entry stands for an empty slot in the list. It must be skipped without keeping the
    // other objects from being switched.
    toggle->toEnable = {on, nullptr};
    toggle->toDisable = {off};
    go->SetActive(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Disabling the toggle swaps the two sets back, so it works as a pair of states and not as a
    // one-time action.
    go->SetActive(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

// ---- the progress bar ----------------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, TheProgressBarShowsAtLeastItsMinimumAndNothingBelowTheThreshold) {
    engine::GameObject* fill = engine::GameObject::Create<engine::RectTransform>("Fill");
    auto* bar = engine::GameObject::Create("Bar")->AddComponent<ProgressBar_Controller>();
    bar->progressBarFill = engine::RectTransform::Of(fill);
    bar->sizeX = 400.0f;
    bar->sizeY = 40.0f;
    struct Case {
        float value;
        float width;
        bool fillShown;
    };
    // Widths are value times 400 with a floor of 60: 0.05 would give 20 and is raised to 60, 0.15
    // lands exactly on 60 and 0.6 gives 240. 1.4 is held at full width, while 0.01 and -1 hide the
    // fill. Visible cases follow hidden ones, so the fill must also come back.
    const Case cases[] = {{0.01f, 0.0f, false}, {0.05f, 60.0f, true},  {0.6f, 240.0f, true},
                          {1.4f, 400.0f, true}, {-1.0f, 0.0f, false}, {0.15f, 60.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        bar->CurValue(c.value);
        EXPECT_NEAR(engine::RectTransform::Of(fill)->sizeDelta().x, c.width, 0.001f);
        EXPECT_EQ(fill->activeSelf(), c.fillShown);
    }
    // MaxRange scales the value that is read back: 0.5 times 0.8 is 0.4.
    bar->CurValue(0.5f);
    bar->MaxRange(0.8f);
    EXPECT_FLOAT_EQ(bar->CurValue(), 0.4f);
    EXPECT_FLOAT_EQ(bar->MaxRange(), 0.8f);
    // A range above one is cut to one, so the bar cannot be scaled past its full width.
    bar->MaxRange(2.0f);
    EXPECT_FLOAT_EQ(bar->MaxRange(), 1.0f);
    EXPECT_FLOAT_EQ(ProgressBar_Controller::Speed(), -0.3f);
}

// ---- scene helpers -------------------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, ResolutionItemsPickByTheScreensShape) {
    struct Case {
        int width;
        int height;
        bool narrow;
    };
    // Width over height is 0.5625, 0.75 and 1.33. The first picks the narrow object and the others
    // the wide one, so a 3:4 portrait screen already counts as wide.
    for (const Case& c : {Case{1080, 1920, true}, Case{1536, 2048, false}, Case{2048, 1536, false}}) {
        SCOPED_TRACE(c.width);
        Screen(c.width, c.height);
        engine::GameObject* narrow = engine::GameObject::Create("Narrow");
        engine::GameObject* wide = engine::GameObject::Create("Wide");
        // The item is inactive while its two objects are assigned, and the screen shape is set
        // even earlier, because the choice is made on activation.
        engine::GameObject* go = engine::GameObject::Create("Item", nullptr, false);
        auto* item = go->AddComponent<ResolutionItem>();
        item->minObj = narrow;
        item->maxObj = wide;
        go->SetActive(true);
        EXPECT_EQ(narrow->activeSelf(), c.narrow);
        EXPECT_EQ(wide->activeSelf(), !c.narrow);
    }
}

TEST_F(SmallWidgetsTest, TurningTheScreenShowsTheObjectsOfTheNewOrientation) {
    Screen(1536, 2048);
    // Both objects are created inactive so that each has its orientation before its component
    // wakes.
    engine::GameObject* portrait = engine::GameObject::Create("Portrait", nullptr, false);
    portrait->AddComponent<Zorv::OrientationVisibility>()->visibleOrientation =
        Zorv::DeviceOrientationMonitor::Orientation::PORTRAIT;
    engine::GameObject* landscape = engine::GameObject::Create("Landscape", nullptr, false);
    landscape->AddComponent<Zorv::OrientationVisibility>()->visibleOrientation =
        Zorv::DeviceOrientationMonitor::Orientation::LANDSCAPE;
    portrait->SetActive(true);
    landscape->SetActive(true);
    host.Step(2);
    EXPECT_TRUE(portrait->activeSelf());
    EXPECT_FALSE(landscape->activeSelf());

    int changes = 0;
    // The event is static and the handler refers to a local counter. The fixture serves as the key
    // for removing it at the end, and leaving it registered would let a later turn write to a dead
    // variable.
    Zorv::DeviceOrientationMonitor::OrientationChanged.Add(this, [&changes] { ++changes; });
    Screen(2048, 1536);
    host.Step(3);
    // Three frames pass but the event fires once, for the turn and not for each frame in the new
    // shape.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(portrait->activeSelf());
    // This object was inactive when the screen turned, so its component has to keep listening
    // while hidden, or it could not come back.
    EXPECT_TRUE(landscape->activeSelf());
    Zorv::DeviceOrientationMonitor::OrientationChanged.Remove(this);
}

TEST_F(SmallWidgetsTest, ADelayedDisableThatIsDisabledFirstKeepsItsObjects) {
    engine::GameObject* hint = engine::GameObject::Create("Hint", nullptr, false);
    engine::GameObject* go = engine::GameObject::Create("Delayed", nullptr, false);
    auto* delayed = go->AddComponent<DelayedDisable>();
    delayed->delay = 1.0f;
    delayed->toDisable = {hint};
    go->SetActive(true);
    // The hint was created inactive, so enabling the component first shows the objects that it
    // will later hide.
    EXPECT_TRUE(hint->activeSelf());
    // The component is switched off halfway through its one-second delay. The next second goes
    // past the original deadline and the hint stays, so disabling cancels the countdown.
    StepFor(0.5);
    go->SetActive(false);
    StepFor(1.0);
    EXPECT_TRUE(hint->activeSelf());

    engine::Time::SetTimeScale(0.0f);  // real time: it goes on while the game is paused
    // Enabling again starts a fresh full delay, and 1.1 s is just past it.
    go->SetActive(true);
    StepFor(1.1);
    EXPECT_FALSE(hint->activeSelf());
    // Time scale is global, so it is set back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

// ---- screen shape --------------------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, SafeAreaContainersAndCamerasFollowTallScreens) {
    Screen(1080, 2100);
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Root");
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Container", root->transform(), false);
    // Anchors stretched to the parent's corners make the offsets below distances from the parent's
    // edges. With reverse set, the container reaches 25 units beyond both the bottom and the top.
    engine::RectTransform::Of(go)->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    go->AddComponent<iPhoneXContainer>()->reverse = true;
    go->SetActive(true);
    EXPECT_EQ(engine::RectTransform::Of(go)->offsetMin().y, -25.0f);
    EXPECT_EQ(engine::RectTransform::Of(go)->offsetMax().y, 25.0f);

    // The size grows with height relative to a 1080 by 1920 screen: 4 times 2340 / 1920 is 4.875.
    EXPECT_NEAR(CameraOrthoSizeCtrl::OrthoSizeFor(4.0f, 1080, 2340), 4.875f, 0.001f);
    // A width of zero gives the size back unchanged instead of dividing by it.
    EXPECT_FLOAT_EQ(CameraOrthoSizeCtrl::OrthoSizeFor(4.0f, 0, 2340), 4.0f);
    Screen(1080, 2340);
    engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
    // The controller is handed no camera, so the camera carries the main camera tag and its
    // starting size before the controller is activated.
    cameraGo->SetTag("MainCamera");
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(4.0f);
    engine::GameObject* ctrlGo = engine::GameObject::Create("Ctrl", nullptr, false);
    ctrlGo->AddComponent<CameraOrthoSizeCtrl>()->forceCameraUpdate = true;
    ctrlGo->SetActive(true);
    EXPECT_NEAR(camera->orthographicSize(), 4.875f, 0.001f);
}

TEST_F(SmallWidgetsTest, WorldAndCanvasPointsConvertBothWays) {
    engine::GameObject* cameraGo = engine::GameObject::Create("Camera");
    auto* camera = cameraGo->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.0f);
    cameraGo->transform()->SetPosition(engine::Vec3{0.0f, 0.0f, -10.0f});
    auto* scaler = engine::GameObject::Create("Scaler")->AddComponent<engine::CanvasScaler>();
    const engine::Vec2 canvasPoint = CanvasWorldUtility::WorldToCanvasPoint({2.0f, -1.0f, 0.0f}, scaler, camera);
    // An orthographic size of 5 shows ten world units from bottom to top, and both axes use that
    // ten: x is 1080 * 2 / 10 = 216 and y is 1920 * -1 / 10 = -192.
    EXPECT_FLOAT_EQ(canvasPoint.x, 1080.0f * 2.0f / 10.0f);
    EXPECT_FLOAT_EQ(canvasPoint.y, 1920.0f * -1.0f / 10.0f);
    const engine::Vec3 world = CanvasWorldUtility::CanvasToWorldPoint(canvasPoint, scaler, camera);
    EXPECT_NEAR(world.x, 2.0f, 1e-5f);
    EXPECT_NEAR(world.y, -1.0f, 1e-5f);
    // Depth does not survive the round trip. The point started at z 0 and comes back at the
    // camera's own z.
    EXPECT_FLOAT_EQ(world.z, -10.0f);
    // A null scaler yields a zero coordinate rather than a crash.
    EXPECT_FLOAT_EQ(CanvasWorldUtility::WorldToCanvasPoint({1.0f, 1.0f, 0.0f}, nullptr, camera).x, 0.0f);
}

// ---- the story clip ------------------------------------------------------------------------------------------

TEST_F(SmallWidgetsTest, TheDragonReachingTheFriendsSaddensThemInTurn) {
    // Cue lines are written at debug level, so the count at the end needs this. The level is
    // global and goes back to INFO as the last step.
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG);
    // Builds a figure whose animator knows the state names but has no motion behind them, which is
    // enough to read the state that a cue has chosen.
    auto character = [](const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* animator = go->AddComponent<engine::Animator>();
        for (const char* state : {"Idle", "Happy", "Sad", "Entry", "Fly_Down"}) {
            animator->controller().AddState(engine::AnimatorState{state, nullptr});
        }
        return animator;
    };
    engine::GameObject* root = engine::GameObject::Create("Clip", nullptr, false);
    auto* master = root->AddComponent<engine::Animator>();
    for (const char* state : {"BabyBirdsHappy", "DragonAppear", "DragonReached", "BabyCaptured"}) {
        master->controller().AddState(engine::AnimatorState{state, nullptr});
    }
    auto* clip = root->AddComponent<PlayClip>();
    clip->morth = character("Morth");
    clip->drago = character("Drago");
    clip->mobby = character("Mobby");
    clip->genie = character("Genie");
    clip->monkey = character("Monkey");
    engine::GameObject* trapped = engine::GameObject::Create("Trapped");
    clip->trappedAnimals = trapped;
    root->SetActive(true);
    // Activating the clip hides the trapped animals, which were created visible.
    EXPECT_FALSE(trapped->activeSelf());

    // No frame has run yet, so the times below are seconds since this cue. The monkey reacts at
    // once, mobby after 0.5 s, genie after 1.0 s, and morth and drago turn happy after 1.5 s. Each
    // check comes 0.05 s later, and the inequality checks show that the next figure has not moved
    // early.
    clip->DragonReached();
    EXPECT_EQ(master->GetCurrentStateName(), "DragonReached");
    EXPECT_EQ(clip->monkey->GetCurrentStateName(), "Sad");
    EXPECT_EQ(clip->morth->GetCurrentStateName(), "Idle");
    EXPECT_NE(clip->mobby->GetCurrentStateName(), "Sad");
    StepTo(0.55);
    EXPECT_EQ(clip->mobby->GetCurrentStateName(), "Sad");
    EXPECT_NE(clip->genie->GetCurrentStateName(), "Sad");
    StepTo(1.05);
    EXPECT_EQ(clip->genie->GetCurrentStateName(), "Sad");
    EXPECT_NE(clip->morth->GetCurrentStateName(), "Happy");
    StepTo(1.55);
    EXPECT_EQ(clip->morth->GetCurrentStateName(), "Happy");
    EXPECT_EQ(clip->drago->GetCurrentStateName(), "Happy");
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "----  DragonReached ----"), 1);
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::INFO);
}

TEST_F(SmallWidgetsTest, TheSmokeFadesTintedSpritesAsPlainWhite) {
    engine::GameObject* root = engine::GameObject::Create("Clip");
    auto* clip = root->AddComponent<PlayClip>();
    engine::GameObject* mobby = engine::GameObject::Create("Mobby");
    // Mobby is the one figure assigned, so the smoke also has to pass over figures that are null.
    clip->mobby = mobby->AddComponent<engine::Animator>();
    // The hat is an inactive child, so the fade must reach sprites below the figure even when they
    // are hidden.
    engine::GameObject* part = engine::GameObject::Create("Hat", mobby->transform(), false);
    auto* sprite = part->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor(engine::Color{1.0f, 0.2f, 0.2f, 1.0f});
    clip->ActivateSmoke();
    // The fade takes about a second, so alpha is near 0.5 halfway, with room for frame length.
    // Green has already gone from 0.2 to 1, which shows that the tint is dropped and not faded
    // along.
    StepFor(0.5);
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
    EXPECT_FLOAT_EQ(sprite->color().g, 1.0f);
    EXPECT_NEAR(sprite->color().a, 0.5f, 0.05f);
    // At 1.1 s the fade is over and alpha is exactly zero, with no faint rest left.
    StepFor(0.6);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
}

}  // namespace
}  // namespace screens_test

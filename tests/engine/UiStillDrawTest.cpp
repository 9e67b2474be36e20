// Pictures and labels that sit still queue what they queued the frame before. These cases build a small UI, let
// it sit still a few frames, change it, and compare the next frame's screen with that of the same UI built in
// its changed state from scratch: anything kept that should have been made again shows as a wrong pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "CompTestSupport.h"
#include "engine/app/App.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/testing/Host.h"
#include "support/FrameCompare.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace {

using comp_test::MakeCanvas;
using comp_test::MakeImage;
using comp_test::MakeRect;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

using testsupport::Differing;

// Reads the rendered screen back as a vector of pixels, so that two screens can be compared by the
// number of pixels in which they differ. Build makes one UI and hands out its parts in a Ui, which
// lets the parameterised test run a Case's change twice: on a UI that has already been drawn
// unchanged, and on a new one before its first frame. The first UI is destroyed before the second
// is built, so the two are never on the screen together. The tests after the table check a
// canvas's position, single pixels during a tween, and the list of canvases in drawing order.
std::vector<uint32_t> Screen() { return testsupport::ReadFrame(); }

// A panel holding a stretched red picture and a label, a green picture filling from the left, a textured
// picture, and a holder object carrying a nested canvas that sorts on its own with a blue picture in it.
struct Ui {
    // Plain pointers into the scene, owning nothing. They are of no use once the canvas's object
    // has been destroyed.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* red = nullptr;
    engine::Text* label = nullptr;
    engine::Image* green = nullptr;
    engine::Image* textured = nullptr;
    engine::RectTransform* holder = nullptr;
    engine::Image* blue = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Mask* mask = nullptr;
};

Ui Build() {
    Ui ui;
    ui.canvas = MakeCanvas();
    ui.panel = MakeRect("Panel", ui.canvas->transform(), {200, 600}, {240, 160});
    // The size of zero is only a start: the anchors and offsets below stretch the picture to the
    // panel less 10 on each side, here 220 by 140. A panel grown to 300 by 200 must therefore give
    // 280 by 180 without anyone touching this picture.
    ui.red = MakeImage("Red", ui.panel, {0, 0}, {0, 0}, Color{1, 0, 0, 1});
    ui.red->rectTransform()->SetAnchors({0, 0}, {1, 1});
    ui.red->rectTransform()->SetOffsets({10, 10}, {-10, -10});
    engine::RectTransform* labelRect = MakeRect("Label", ui.panel, {120, 80}, {220, 60});
    ui.label = labelRect->gameObject()->AddComponent<engine::Text>();
    ui.label->SetFontSize(36);
    ui.label->SetText("Still");
    ui.green = MakeImage("Green", ui.canvas->transform(), {420, 300}, {100, 80}, Color{0, 1, 0, 1});
    // Only a Filled picture heeds the fill amount and origin that two of the cases set.
    ui.green->SetType(engine::ImageType::Filled);
    ui.green->SetFillMethod(engine::FillMethod::Horizontal);
    ui.textured = MakeImage("Textured", ui.canvas->transform(), {120, 250}, {120, 120});
    ui.textured->SetSprite("star");
    ui.holder = MakeRect("Holder", ui.canvas->transform(), {400, 800}, {100, 100});
    // The nested canvas sits on a child of the holder, not on the holder itself, so that moving or
    // hiding the holder changes something above the canvas and has to reach it from there.
    engine::RectTransform* inner = MakeRect("Inner", ui.holder, {50, 50}, {100, 100});
    auto* nested = inner->gameObject()->AddComponent<engine::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(5);
    ui.blue = MakeImage("Blue", inner, {50, 50}, {60, 60}, Color{0, 0, 1, 1});
    // A faded window that clips what it holds: a yellow picture hanging over its edge.
    engine::Image* window = MakeImage("Window", ui.canvas->transform(), {150, 450}, {120, 90}, Color{0.3f, 0.3f, 0.3f, 1});
    ui.group = window->gameObject()->AddComponent<engine::CanvasGroup>();
    ui.group->SetAlpha(0.8f);
    ui.mask = window->gameObject()->AddComponent<engine::Mask>();
    // In the window's own units this picture spans 60 to 140 across a width of 120, so the mask
    // has its last 20 to cut off.
    MakeImage("Clipped", window->rectTransform(), {100, 45}, {80, 40}, Color{1, 1, 0, 1});
    return ui;
}

struct Case {
    const char* name;
    // Runs twice in a test, on two different UIs, so it must work only from the Ui it is given and
    // come to the same result both times.
    std::function<void(Ui&)> change;
};

// googletest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UiStillDrawTest : public ::testing::TestWithParam<Case> {
protected:
    // Must stay declared before the host, which is constructed from its options; members are built
    // in the order of declaration and destroyed in reverse.
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    // The viewport is set through a static call and belongs to no Ui, so the letterboxing case
    // would otherwise pass its setting on to the tests that run after it.
    void TearDown() override { engine::Canvas::SetScreenViewport({}); }
};

TEST_P(UiStillDrawTest, AChangeAfterStillFramesDrawsAsTheChangedUiBuiltAfresh) {
    const Case& test = GetParam();
    Ui still = Build();
    // More than one frame, so that the later ones can draw from what the earlier ones kept.
    host.Step(4);
    const std::vector<uint32_t> before = Screen();
    test.change(still);
    // Exactly one step: a change that shows a frame late must fail here and not be hidden by the
    // frames that follow.
    host.Step();
    const std::vector<uint32_t> changed = Screen();
    host.Step(2);
    const std::vector<uint32_t> settled = Screen();

    engine::GameObject::Destroy(still.canvas->gameObject());
    // The destroy is carried out during a frame; without this step the old UI could still be there
    // beside the new one.
    host.Step();
    Ui fresh = Build();
    // Changed before its first frame, so this UI has nothing kept from the unchanged state and can
    // serve as the measure.
    test.change(fresh);
    host.Step(2);
    const std::vector<uint32_t> truth = Screen();

    // Guards the two checks below, which would also hold for a change that cannot be seen at all.
    EXPECT_GT(Differing(before, truth), 0u) << "the change shows nothing";
    EXPECT_EQ(Differing(changed, truth), 0u) << "the frame of the change";
    EXPECT_EQ(Differing(settled, truth), 0u) << "the frames after it";
}

const Case kCases[] = {
    {"ThePanelGrows", [](Ui& ui) { ui.panel->SetSizeDelta({300, 200}); }},
    {"ThePanelMoves", [](Ui& ui) { ui.panel->SetAnchoredPosition({230, 560}); }},
    {"ThePanelIsScaled", [](Ui& ui) { ui.panel->SetLocalScale(Vec3{0.5f, 0.75f, 1.0f}); }},
    {"ThePanelTurns", [](Ui& ui) { ui.panel->SetLocalRotation(20.0f); }},
    {"ThePanelsPivotMoves", [](Ui& ui) { ui.panel->SetPivot({0.0f, 0.0f}); }},
    {"ThePanelFades", [](Ui& ui) { ui.panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f); }},
    {"APictureIsTinted", [](Ui& ui) { ui.red->SetTint(Color{0.5f, 0.5f, 1.0f, 1.0f}); }},
    {"APictureIsRecoloured", [](Ui& ui) { ui.green->SetColor(Color{0.2f, 0.4f, 1.0f, 1.0f}); }},
    {"APictureIsSwitchedOff", [](Ui& ui) { ui.textured->SetEnabled(false); }},
    {"AGroupFadesFurther", [](Ui& ui) { ui.group->SetAlpha(0.3f); }},
    {"AMaskHidesItsOwnPicture", [](Ui& ui) { ui.mask->SetShowMaskGraphic(false); }},
    {"APictureFillsHalfway", [](Ui& ui) { ui.green->SetFillAmount(0.5f); }},
    {"APictureFillsTheOtherWay", [](Ui& ui) { ui.green->SetFillOrigin(1); ui.green->SetFillAmount(0.3f); }},
    {"APictureGetsASprite", [](Ui& ui) { ui.green->SetSprite("bubble"); }},
    {"APictureShowsAnotherSprite", [](Ui& ui) { ui.textured->SetOverrideSprite(engine::SpriteLibrary::Load("panel")); }},
    {"APictureKeepsItsAspect", [](Ui& ui) {
         // The rect goes from square to twice as wide as high, giving the kept aspect a shape to
         // differ from.
         ui.textured->rectTransform()->SetSizeDelta({200, 100});
         ui.textured->SetPreserveAspect(true);
     }},
    {"APictureIsSliced", [](Ui& ui) {
         ui.textured->SetSprite("panel");
         ui.textured->SetType(engine::ImageType::Sliced);
     }},
    {"TheLabelSaysSomethingElse", [](Ui& ui) { ui.label->SetText("Moved"); }},
    {"TheLabelFades", [](Ui& ui) { ui.label->SetAlpha(0.4f); }},
    {"TheLabelIsRecoloured", [](Ui& ui) { ui.label->SetColor(Color{1, 1, 0, 1}); }},
    {"TheLabelGrows", [](Ui& ui) { ui.label->SetFontSize(48); }},
    {"TheLabelMovesWithinThePanel", [](Ui& ui) { ui.label->rectTransform()->SetAnchoredPosition({100, 40}); }},
    {"TheNestedCanvassHolderMoves", [](Ui& ui) { ui.holder->SetAnchoredPosition({300, 760}); }},
    {"TheNestedCanvassHolderIsHidden", [](Ui& ui) { ui.holder->gameObject()->SetActive(false); }},
    {"TheCanvasScalesForAnotherScreen", [](Ui& ui) {
         ui.canvas->GetComponent<engine::CanvasScaler>()->SetReferenceResolution({720.0f, 1280.0f});
     }},
    {"TheScreenIsLetterboxed", [](Ui&) { engine::Canvas::SetScreenViewport({0.0f, 0.1f, 1.0f, 0.8f}); }},
    {"TheScalerKeepsAConstantSize", [](Ui& ui) {
         auto* scaler = ui.canvas->GetComponent<engine::CanvasScaler>();
         scaler->SetUiScaleMode(engine::ScaleMode::ConstantPixelSize);
         scaler->SetScaleFactor(0.75f);
     }},
    {"TheCanvasIsScaledByHand", [](Ui& ui) {
         // The scaler is switched off first, so that the factor set by hand is the one that
         // counts.
         ui.canvas->GetComponent<engine::CanvasScaler>()->SetEnabled(false);
         ui.canvas->SetScaleFactor(0.5f);
     }},
    {"TheCanvasSortsBehindTheNestedOne", [](Ui& ui) {
         // Brings the blue picture's centre to 200, 600 on the root canvas, the centre of the
         // panel. Where it was before it overlapped no picture of the root, and the new sorting
         // order would have made no difference to the screen.
         ui.blue->rectTransform()->SetAnchoredPosition({-150, -150});
         ui.canvas->SetSortingOrder(9);
     }},
    {"TheSpritesRastersAreDropped", [](Ui& ui) {
         engine::SpriteLibrary::ReleaseRasters();
         // Dropping the rasters is not meant to be seen, yet the test demands a visible change;
         // the halved alpha supplies one and has the sprite drawn again after the drop.
         ui.textured->SetColor(Color{1, 1, 1, 0.5f});
     }},
};

// The case names become test names, so they must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Changes, UiStillDrawTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A root canvas always covers the screen: moved by hand after still frames, it is laid over it again.
TEST(UiStillFitTest, ARootCanvasMovedByHandIsFittedBackOverTheScreen) {
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    Ui ui = Build();
    host.Step(4);
    const std::vector<uint32_t> before = Screen();
    // Read after the still frames, when the canvas has already been laid over the screen.
    const Vec3 fitted = ui.canvas->transform()->position();
    ui.canvas->transform()->SetPosition(Vec3{fitted.x + 120.0f, fitted.y - 80.0f, fitted.z});
    host.Step();
    EXPECT_EQ(ui.canvas->transform()->position(), fitted);
    EXPECT_EQ(Differing(Screen(), before), 0u);
}

// A colour tween on a canvas that otherwise sits still: every frame of it shows its own colour, and the frame
// after it ends the last one.
TEST(UiStillDrawTweenTest, EveryFrameOfAColourTweenShows) {
    comp_test::CompAssetsHost assets;
    engine::testing::Host host{assets.options};
    engine::Canvas* canvas = MakeCanvas();
    engine::Image* still = MakeImage("Still", canvas->transform(), {100, 100}, {60, 60}, Color{0, 1, 0, 1});
    engine::Image* tweened = MakeImage("Tweened", canvas->transform(), {300, 500}, {60, 60}, Color{1, 0, 0, 1});
    host.Step(4);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(engine::App::Renderer(), &w, &h);
    auto red = [&] {
        // Rows count from the top while the UI counts from the bottom, hence h - 500. On an output
        // of 540 by 960 the picture's centre is in row 460, at index 460 * 540 + 300 = 248700.
        const uint32_t px = Screen()[static_cast<size_t>(h - 500) * static_cast<size_t>(w) + 300];
        return static_cast<int>((px >> 16) & 0xFF);  // ARGB
    };
    for (int frame = 0; frame <= 8; ++frame) {
        // Steps of an eighth, from 1 down to 0, are exact in a float. The expected byte goes
        // through the engine's own ToByte, so rounding cannot set the two sides apart.
        const float r = 1.0f - frame / 8.0f;
        tweened->SetColor(Color{r, 0, 0, 1});
        host.Step();
        EXPECT_EQ(red(), static_cast<int>(Color::ToByte(r))) << "frame " << frame;
    }
    host.Step(2);
    EXPECT_EQ(red(), 0);
    (void)still;
}

// Canvases are listed once while the world's structure holds still; coming, going and re-sorting must show.
TEST(CanvasDrawOrderTest, FollowsCanvasesThatComeGoAndResort) {
    engine::testing::Host host;
    engine::Canvas* a = MakeCanvas("A", 1);
    engine::Canvas* b = MakeCanvas("B", 2);
    host.Step();
    EXPECT_EQ(engine::Canvas::DrawOrder(), (std::vector<engine::Canvas*>{a, b}));
    a->SetSortingOrder(3);
    // No frame is stepped from here on: the list has to be right at the very next call after a
    // change.
    EXPECT_EQ(engine::Canvas::DrawOrder(), (std::vector<engine::Canvas*>{b, a}));
    b->SetEnabled(false);
    EXPECT_EQ(engine::Canvas::DrawOrder(), (std::vector<engine::Canvas*>{a}));
    engine::Canvas* c = MakeCanvas("C", 0);
    EXPECT_EQ(engine::Canvas::DrawOrder(), (std::vector<engine::Canvas*>{c, a}));
    // Under another canvas, and without sorting of its own, C is no longer listed by itself.
    c->transform()->SetParent(a->transform());
    EXPECT_EQ(engine::Canvas::DrawOrder(), (std::vector<engine::Canvas*>{a}));
    // Takes C along as its child, and B is still disabled, so nothing is left to list.
    engine::GameObject::DestroyImmediate(a->gameObject());
    EXPECT_TRUE(engine::Canvas::DrawOrder().empty());
    b->SetEnabled(true);
    EXPECT_EQ(engine::Canvas::SortedCanvases(), (std::vector<engine::Canvas*>{b}));
}

}  // namespace

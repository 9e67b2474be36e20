// The canvas walk keeps its order of objects while the structure holds still; these cases change the UI after a
// few still frames, in ways that do and do not change the structure, and look at the pixel that must follow.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <ostream>
#include <string>

#include "CompTestSupport.h"
#include "engine/app/App.h"
#include "engine/testing/Host.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using comp_test::MakeCanvas;
using comp_test::MakeImage;
using comp_test::MakeRect;
using engine::Color;

// Builds a small UI for each case, lets it be drawn for a few frames, applies one change and reads
// a single pixel before it, in the next frame and three frames later. The cases either leave the
// tree alone, as a new colour or position does, or alter it, by adding, hiding or reordering
// objects. Each Case carries its change, the pixel to read and the two colours expected there.
constexpr uint32_t RED = 0xFF0000FFu, BLUE = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLACK = 0xFF000000u;

uint32_t PixelAt(int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    uint32_t pixel = 0;
    // RGBA32 names the order of the bytes in memory, so on a little-endian machine red is the
    // lowest byte and opaque red reads as 0xFF0000FF. The pitch of 4 is one pixel's row.
    SDL_RenderReadPixels(engine::App::Renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    return pixel;
}

// A panel with a group and a red picture filling it, a green picture beside it, and a nested canvas holding a
// blue one.
struct Ui {
    engine::Canvas* canvas;
    engine::RectTransform* panel;
    engine::CanvasGroup* group;
    engine::Image* red;
    engine::Image* green;
    engine::Canvas* nested;
};

struct Case {
    const char* name;
    std::function<void(Ui&)> change;
    // In pixels from the top left, while the UI counts from the bottom: the nested canvas at
    // height 200 is read at 960 - 200 = 760.
    int x, y;
    uint32_t before, after;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UiWalkTest : public ::testing::TestWithParam<Case> {
protected:
    engine::testing::Host host;
};

TEST_P(UiWalkTest, AChangeAfterStillFramesShowsOnTheNextFrame) {
    const Case& test = GetParam();
    Ui ui;
    ui.canvas = MakeCanvas();
    ui.panel = MakeRect("Panel", ui.canvas->transform(), {270, 480}, {200, 200});
    ui.group = ui.panel->gameObject()->AddComponent<engine::CanvasGroup>();
    ui.red = MakeImage("Red", ui.panel, {100, 100}, {200, 200}, Color{1, 0, 0, 1});
    ui.green = MakeImage("Green", ui.canvas->transform(), {420, 480}, {60, 60}, Color{0, 1, 0, 1});
    engine::RectTransform* holder = MakeRect("Nested", ui.canvas->transform(), {100, 200}, {60, 60});
    ui.nested = holder->gameObject()->AddComponent<engine::Canvas>();
    MakeImage("Blue", holder, {30, 30}, {60, 60}, Color{0, 0, 1, 1});
    host.Step(4);
    EXPECT_EQ(PixelAt(test.x, test.y), test.before);
    test.change(ui);
    host.Step();
    EXPECT_EQ(PixelAt(test.x, test.y), test.after);
    // Looks again once the UI is still, in case the new state shows for one frame and is then
    // lost.
    host.Step(3);
    EXPECT_EQ(PixelAt(test.x, test.y), test.after);
}

const Case kCases[] = {
    {"AGroupFadesOut", [](Ui& ui) { ui.group->SetAlpha(0.0f); }, 270, 480, RED, BLACK},
    {"APictureChangesColour", [](Ui& ui) { ui.red->SetColor(Color{0, 0, 1, 1}); }, 270, 480, RED, BLUE},
    {"APictureIsSwitchedOff", [](Ui& ui) { ui.red->SetEnabled(false); }, 270, 480, RED, BLACK},
    {"APanelIsHidden", [](Ui& ui) { ui.panel->gameObject()->SetActive(false); }, 270, 480, RED, BLACK},
    {"APanelMovesAway", [](Ui& ui) { ui.panel->SetAnchoredPosition({270, 100}); }, 270, 480, RED, BLACK},
    {"ANewPictureOnTop",
     [](Ui& ui) { MakeImage("Top", ui.canvas->transform(), {270, 480}, {40, 40}, Color{0, 1, 0, 1}); }, 270, 480,
     RED, GREEN},
    {"APictureMovesOnTop", [](Ui& ui) { ui.green->rectTransform()->SetAnchoredPosition({270, 480}); }, 270, 480,
     RED, GREEN},
    {"ThePanelComesToTheFront",
     [](Ui& ui) {
         // Green is laid over the pixel first. Red can then stay visible only if the panel's new
         // place in the order is followed.
         ui.green->rectTransform()->SetAnchoredPosition({270, 480});
         ui.panel->SetAsLastSibling();
     },
     270, 480, RED, RED},
    {"APictureGoesToTheBack",
     [](Ui& ui) {
         // The same overlap settled from the other side: green, now the first sibling, is drawn
         // before the panel and ends up under red.
         ui.green->rectTransform()->SetAnchoredPosition({270, 480});
         ui.green->transform()->SetAsFirstSibling();
     },
     270, 480, RED, RED},
    {"ANestedCanvasIsSwitchedOff", [](Ui& ui) { ui.nested->SetEnabled(false); }, 100, 760, BLUE, BLACK},
};

INSTANTIATE_TEST_SUITE_P(Walks, UiWalkTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

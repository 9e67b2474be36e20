// A dialog over a toast over a scroll list, as a player sees it, rendered headless and compared with the reference
// picture in tests/data/ui. Regenerate it only on purpose, after looking at the new picture:
//   PLINKORY_UPDATE_REFERENCE=1 ./build/ui_tests --gtest_filter='UiScreenshot.*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemsManager.h"
#include "ZorvLib/Lib/UI/Text/UiTexts.h"
#include "engine/core/BuildScope.h"
#include "engine/gfx/Bitmap.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Color;
using engine::TextAnchor;

// Renders a scroll list, a toast and a dialog in one scene and compares the saved picture with a
// stored one. BuildList makes the panel and the row template, ShowRows fills the list from it, and
// the test then raises the toast and the dialog and waits for both to settle. Compare reduces the
// two pictures to a Diff, whose share of differing pixels decides the result. With the update
// variable set, the new picture replaces the stored one and nothing is compared.
constexpr int kTolerance = 12;          // per channel
// For a picture of 540 x 960, which has 518,400 pixels, up to 2,073 of them may be off.
constexpr double kMaxShareOff = 0.004;  // of all pixels

std::string Reference() { return std::string(PLINKORY_TEST_DATA_DIR) + "/ui/dialog-toast-list.png"; }

// The defaults describe a failed comparison: if Compare returns early, shareOff is still 1.0 and
// cannot pass for a match.
struct Diff {
    bool loaded = false;
    bool sameSize = false;
    int maxChannel = 0;
    double shareOff = 1.0;
};

// Fills the Diff in stages, loaded, then sameSize, then the pixel figures, so the caller can tell
// which stage was not reached.
Diff Compare(const std::string& actual, const std::string& reference) {
    Diff diff;
    const std::optional<engine::Bitmap> a = engine::Bitmap::Load(actual);
    const std::optional<engine::Bitmap> b = engine::Bitmap::Load(reference);
    if (!a || !b) return diff;
    diff.loaded = true;
    // The loop below indexes both pictures with the bounds of the first, so unequal sizes have to
    // stop here.
    if (a->Width() != b->Width() || a->Height() != b->Height()) return diff;
    diff.sameSize = true;
    long off = 0;
    for (int y = 0; y < a->Height(); ++y) {
        for (int x = 0; x < a->Width(); ++x) {
            const engine::Rgba8 pa = a->At(x, y);
            const engine::Rgba8 pb = b->At(x, y);
            // A pixel is judged by its worst colour channel, not by the sum: differences of 5, 12
            // and 3 give 12. Alpha is not compared.
            const int worst = std::max({std::abs(pa.r - pb.r), std::abs(pa.g - pb.g), std::abs(pa.b - pb.b)});
            diff.maxChannel = std::max(diff.maxChannel, worst);
            // The limit itself still passes: a worst difference of 12 adds nothing, 13 adds one.
            off += worst > kTolerance ? 1 : 0;
        }
    }
    diff.shareOff = static_cast<double>(off) / (static_cast<double>(a->Width()) * a->Height());
    return diff;
}

class UiScreenshot : public ui_test::UiTest {
protected:
    /// The how-to-play list: a panel with its ribbon title over the home background, rows of pictures and texts.
    void BuildList() {
        UiBuilder::RegisterArtBorders();
        engine::Canvas* canvas = ReferenceCanvas("Help");
        // Holds back waking until the end of this method. The list manager logs an error if it
        // wakes without a row template, and the template is assigned in the last line.
        engine::BuildScope scope;
        auto* bg = UiBuilder::Stretch("Background", canvas->transform());
        UiBuilder::AddImage(bg->gameObject(), "Home/Background", Color::white(), false);

        auto* panel = UiBuilder::Rect("Panel", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {960, 1500});
        UiBuilder::AddImage(panel->gameObject(), "UI/Panels/PanelBlue", Color::white(), true)
            ->SetPixelsPerUnitMultiplier(UiBuilder::FRAME_SCALE);
        auto* ribbon = UiBuilder::Rect("Ribbon", panel, {0.5f, 1.0f}, {0.5f, 0.5f}, {0, -6}, {920, 170});
        UiBuilder::AddImage(ribbon->gameObject(), "UI/Panels/Ribbon", Color::white(), false);
        auto* title = UiBuilder::Stretch("Title", ribbon, {150, 46}, {150, 54});
        UiBuilder::AddText(title->gameObject(), "How to Play", UiBuilder::TITLE_FONT, 64, Color::white(),
                           TextAnchor::MiddleCenter, 5);

        auto* view = UiBuilder::Rect("List", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {860, 1220});
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->MakeViewportMask();
        scroll->SetHorizontal(false);
        auto* content = UiBuilder::Rect("Content", view, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {860, 1220});
        scroll->SetContent(content);

        auto* row = UiBuilder::Rect("Row", content, {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {840, 200});
        UiBuilder::AddImage(row->gameObject(), "UI/Panels/Inner", Color::white(), true);
        auto* picture = UiBuilder::Rect("Picture", row, {0.0f, 0.5f}, {0.5f, 0.5f}, {110, 0}, {150, 150});
        auto* label = UiBuilder::Rect("Label", row, {0.0f, 0.5f}, {0.0f, 0.5f}, {215, 0}, {590, 170});
        // This row is the template that the manager copies for each record; its picture and text
        // start empty because Show fills them in the copies.
        auto* item = row->gameObject()->AddComponent<ScrollableItemUI>();
        item->img = UiBuilder::AddImage(picture->gameObject(), "", Color::white(), false);
        item->img->SetPreserveAspect(true);
        item->txt = UiBuilder::AddText(label->gameObject(), "", UiBuilder::BODY_FONT, 40, Color::FromBytes(0x4a, 0x32, 0x6e),
                                       TextAnchor::MiddleLeft, 0);
        // Longer texts shrink to fit the label, from size 40 down to 26 at the smallest.
        item->txt->SetBestFit(true, 26, 40);
        list = view->gameObject()->AddComponent<ScrollableItemsManager>();
        list->itemTemplate = item;
    }

    void ShowRows() {
        struct Row {
            const char* picture;
            Localization::rowIds text;
        };
        const Row rows[] = {
            {"Help/ThunderBall", Localization::rowIds::ID_THUNDER_BALL},
            {"Help/FrostBubble", Localization::rowIds::ID_FROST_BUBBLE},
            {"Help/StarBubble", Localization::rowIds::ID_STAR_BUBBLE},
            {"Help/StoneBubble", Localization::rowIds::ID_STONE_BUBBLE},
            {"Help/Mushroom", Localization::rowIds::ID_MUSHROOM},
            {"Help/SmileyBubble", Localization::rowIds::ID_SMILEY_BUBBLE},
        };
        std::vector<ScrollableItem> records;
        // Pictures and texts are looked up by name and id, so a change to the art or to the
        // wording also changes the rendered picture.
        for (const Row& r : rows) records.push_back({engine::SpriteLibrary::Load(r.picture), UiTexts::Get(r.text)});
        list->Show(records);
    }

    ScrollableItemsManager* list = nullptr;
};

TEST_F(UiScreenshot, ADialogOverAToastOverAScrollListMatchesItsReference) {
    StartServices();
    BuildList();
    // Both prefabs have to exist before the Instance() calls below use them.
    engine::Resources::Instantiate(ZorvOverlayPrefabs::TOAST);
    engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    ShowRows();
    // Ten seconds is far more than the 1.1 s stepped before the screenshot, so the toast cannot
    // run out first.
    ZorvToast::Instance()->Show("You got 50 gems!", 10.0f);
    StepSeconds(0.5);
    ZorvDialog::Instance()->Show(UiTexts::Get(Localization::rowIds::ID_EXIT_DIALOG), "Plinkory",
                                 {UiTexts::Get(Localization::rowIds::ID_YES), UiTexts::Get(Localization::rowIds::ID_NO)},
                                 true, engine::SpriteLibrary::Load("Icons/Warning"), nullptr, true);
    StepSeconds(0.6);
    // Without this check, a toast that had vanished would show up only as a pixel difference, or
    // be written into a new reference.
    ASSERT_TRUE(ZorvToast::Instance()->IsVisible());

    const std::string shot = (host.DataDir() / "dialog-toast-list.png").string();
    ASSERT_TRUE(host.SaveScreenshot(shot));
    // Only the presence of the variable counts: setting it to 0 or to nothing also rewrites the
    // reference.
    if (std::getenv("PLINKORY_UPDATE_REFERENCE") != nullptr) {
        // Without overwrite_existing the copy would throw when a reference is already there.
        std::filesystem::copy_file(shot, Reference(), std::filesystem::copy_options::overwrite_existing);
        // The skip ends the test here, so a run that rewrites the picture is not reported as a
        // passed comparison.
        GTEST_SKIP() << "reference written to " << Reference();
    }
    const Diff diff = Compare(shot, Reference());
    ASSERT_TRUE(diff.loaded) << "missing reference " << Reference();
    ASSERT_TRUE(diff.sameSize);
    EXPECT_LE(diff.shareOff, kMaxShareOff) << "max channel difference " << diff.maxChannel;
}

}  // namespace

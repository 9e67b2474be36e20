// The help screen (built once from its prefab with the eight special bubbles, rebuilt on a language change) and the
// how-to-play screen.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "Scripts/Help/HelpScreenUI.h"
#include "Scripts/Help/HelpScreenUIContent.h"
#include "Scripts/Help/HowToPlayHelp.h"
#include "ZorvLib/Lib/UI/Scroller/ScrollableItemUI.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Text.h"

namespace screens_test {
namespace {

using Row = Localization::rowIds;

// The fixture loads the home scene but not the help panel, so a test starts with Content() null
// and builds the panel by pressing the button, as a player does. The exception is the unknown-tab
// test, which calls Show directly because no button leads to that value.
class HelpScreenTest : public HomeSceneTest {
protected:
    HelpScreenTest() { LoadHome(); }

    // Goes through the real button by its path in the scene, then steps 30 frames so that the
    // opening has run before anything is read.
    void PressHelp() {
        Tap(Object("HomeCanvas/PlayArea/HelpButton"));
        host.Step(30);
    }
    // Null means either that the HelpScreenUI instance is missing or that it has not built its
    // content yet; callers assert on the result before using it.
    static HelpScreenUIContent* Content() {
        HelpScreenUI* help = HelpScreenUI::Instance();
        return help != nullptr ? help->content.get() : nullptr;
    }
    /// The rows the list shows, in order.
    static std::vector<ScrollableItemUI*> ShownRows(HelpScreenUIContent* content) {
        std::vector<ScrollableItemUI*> rows;
        // The list can hold empty slots and rows that are switched off. Both are skipped, so the
        // size of the result is what the player sees and not what the manager keeps.
        for (const auto& row : content->manager->spawnedItems) {
            if (row && row->gameObject()->activeSelf()) rows.push_back(row.get());
        }
        return rows;
    }
};

TEST_F(HelpScreenTest, TheFirstPressBuildsEightItemsAndTheSecondReusesThem) {
    EXPECT_EQ(Content(), nullptr);
    PressHelp();
    HelpScreenUIContent* content = Content();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->gameObject()->name(), "HelpScreenContent");
    EXPECT_TRUE(content->gameObject()->activeInHierarchy());
    ASSERT_EQ(content->bubbleItems.size(), 8u);

    // Rows and pictures are matched by index, so the order of both arrays is part of what is
    // checked: index 2 must be the frost bubble in each. The language test relies on the same
    // position.
    const Row rows[] = {Row::ID_THUNDER_BALL,     Row::ID_BLACK_STONE,  Row::ID_FROST_BUBBLE, Row::ID_STAR_BUBBLE,
                        Row::ID_SKELETON_BUBBLE, Row::ID_STONE_BUBBLE, Row::ID_MUSHROOM,     Row::ID_SMILEY_BUBBLE};
    const char* pictures[] = {"Help/ThunderBall",    "Help/BlackStone",  "Help/FrostBubble", "Help/StarBubble",
                              "Help/SkeletonBubble", "Help/StoneBubble", "Help/Mushroom",    "Help/SmileyBubble"};
    const std::vector<ScrollableItemUI*> shown = ShownRows(content);
    ASSERT_EQ(shown.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(content->bubbleItems[i].text, TextStrings::Get(rows[i]));
        EXPECT_EQ(content->bubbleItems[i].sprite, engine::SpriteLibrary::Load(pictures[i]));
        EXPECT_EQ(shown[i]->txt->text(), TextStrings::Get(rows[i]));
        EXPECT_EQ(shown[i]->img->sprite(), content->bubbleItems[i].sprite);
    }
    // The rows stack downwards in order.
    for (int i = 1; i < 8; ++i) {
        // World y grows upwards, so a row further down the list has the smaller y.
        EXPECT_LT(engine::RectTransform::Of(shown[i])->WorldRect().y, engine::RectTransform::Of(shown[i - 1])->WorldRect().y);
    }

    // The address of the item buffer is remembered so that the second press can be told apart from
    // a rebuild: a list built into new storage would have another address, even with equal
    // contents.
    const ScrollableItem* firstItems = content->bubbleItems.data();
    content->Close();
    host.Step(30);
    EXPECT_FALSE(content->gameObject()->activeSelf());
    host.Step(60);
    PressHelp();
    EXPECT_EQ(Content(), content);
    EXPECT_EQ(content->bubbleItems.data(), firstItems);
    EXPECT_EQ(ShownRows(content).size(), 8u);
    // The search includes inactive objects, so a second content left hidden in the scene would be
    // counted too.
    EXPECT_EQ(engine::FindObjectsOfType<HelpScreenUIContent>(true).size(), 1u);
}

TEST_F(HelpScreenTest, ALanguageChangeRebuildsTheItemsForTheNextShow) {
    PressHelp();
    HelpScreenUIContent* content = Content();
    ASSERT_NE(content, nullptr);
    content->Close();
    host.Step(30);

    // The language changes while the panel is closed, and the items are read with no frame in
    // between, so the rebuild has to happen inside the change itself and not at the next opening.
    TextStrings::Instance()->Initialize("FR");
    ASSERT_EQ(content->bubbleItems.size(), 8u);
    EXPECT_EQ(content->bubbleItems[2].text, TextStrings::Get(Row::ID_FROST_BUBBLE));
    EXPECT_EQ(content->bubbleItems[2].text, "Touche-moi deux fois pour m'éclater");

    host.Step(60);
    PressHelp();
    EXPECT_EQ(ShownRows(content)[2]->txt->text(), "Touche-moi deux fois pour m'éclater");
    // Two more changes: still eight items, one listener.
    TextStrings::Instance()->Initialize("DE");
    TextStrings::Instance()->Initialize("EN");
    // A rebuild that added to the list without clearing it would hold 32 items by now: 8 from the
    // first build and 8 for each of the three changes.
    EXPECT_EQ(content->bubbleItems.size(), 8u);
    EXPECT_EQ(content->bubbleItems[2].text, "Hit me twice to pop");
}

TEST_F(HelpScreenTest, AnUnknownTabIsLoggedAndThePanelStillOpens) {
    // The cast passes a value the content does not know as a tab. The panel must log it once and
    // open with no rows.
    HelpScreenUI::Instance()->Show(static_cast<HelpScreenUI::TabType>(3));
    host.Step(30);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "HelpScreenContent Unknown tab type: 3"), 1);
    ASSERT_NE(Content(), nullptr);
    EXPECT_TRUE(Content()->gameObject()->activeSelf());
    EXPECT_TRUE(ShownRows(Content()).empty());
    EXPECT_TRUE(HelpScreenUIContent::BubbleHelp(static_cast<BubbleType>(9)).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Unknown bubble type: "), 1);
}

TEST_F(HelpScreenTest, HowToPlayRunsItsCloseActionOnceAfterSlidingOut) {
    PressHelp();
    Tap(Object("HelpScreenContent/Window/FooterButton"));
    host.Step(30);
    HowToPlayHelp* rules = HowToPlayHelp::Instance();
    ASSERT_NE(rules, nullptr);
    EXPECT_TRUE(rules->gameObject()->activeSelf());
    EXPECT_TRUE(rules->birdHelp->activeSelf());
    EXPECT_EQ(rules->howToPlay->Get(), TextStrings::Get(Row::ID_HOW_TO_PLAY_HELP_1));

    int closes = 0;
    // The screen is already open here, so this gives it a close action without going through a
    // fresh opening.
    rules->ShowAction([&closes] { ++closes; }, nullptr);
    host.Step(30);
    rules->Close();
    EXPECT_EQ(closes, 0);  // not before it has slid out
    host.Step(30);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(rules->gameObject()->activeSelf());
    // Showing again with null must drop the earlier action; if it were kept, the second close
    // would raise the count to 2.
    rules->ShowAction(nullptr, nullptr);
    host.Step(30);
    rules->Close();
    host.Step(30);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace screens_test

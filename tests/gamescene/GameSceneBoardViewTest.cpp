// The board's views follow their bubbles: a bubble that reads the same from one frame to the next is left alone,
// and whatever the rules change on one (where it sits, whether it shows, its look, its frost) reaches its view by
// the next frame.
#include "gamescene/GameSceneTestSupport.h"

#include "Orbline/Scripts/Gameplay/Board/BubbleIds.h"
#include "Orbline/Scripts/Gameplay/Scene/BoardView.h"
#include "Orbline/Scripts/Gameplay/Scene/WorldPoint.h"
#include "engine/core/GameObject.h"

namespace gamescene_test {
namespace {

// What a check sees a frame after the change.
struct Seen {
    const BubbleView& view;
    const Bubble& bubble;
    engine::Vec2 boardPosition;
    /// The visible part the view showed before the change (reads null once it went).
    const engine::Ref<engine::GameObject>& partBefore;
};

struct BubbleChange {
    const char* name;
    void (*change)(Bubble& b);
    /// Whether the view matches the bubble as it stands after the change.
    bool (*follows)(const Seen& seen);
};

bool SitsWhereItsBubbleIs(const BubbleView& view, const Bubble& b, engine::Vec2 boardPosition) {
    const engine::Vec3 p = view.transform()->position();
    return std::abs(p.x - (boardPosition.x + b.position.x)) < 1e-4f &&
           std::abs(p.y - (boardPosition.y + b.position.y)) < 1e-4f;
}

class BoardViewFollows : public GameSceneTest, public ::testing::WithParamInterface<BubbleChange> {};

TEST_P(BoardViewFollows, AChangedBubbleReachesItsViewByTheNextFrame) {
    OpenLevel(kWinLevel);
    ASSERT_TRUE(WaitForShot());
    host->Step(30);
    BubbleBoard& board = Rules().board();
    int id = -1;
    for (int i = 0; i < board.BubbleCount() && id < 0; ++i) {
        const Bubble& b = board.bubble(i);
        if (b.onBoard && !b.destroyed && !b.hidden && b.look == BubbleLook::Plain && !b.hasFrostCover) id = i;
    }
    ASSERT_GE(id, 0);
    const BoardView& boardView = *Level()->boardView;
    const engine::Ref<engine::GameObject> partBefore = boardView.View(id)->showingPart();

    GetParam().change(board.bubble(id));
    host->Step();
    const BubbleView* view = boardView.View(id);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(GetParam().follows({*view, board.bubble(id), ToVec2(board.position), partBefore}));
    // Its neighbours, unchanged, keep their places and pictures.
    for (int i = 0; i < board.BubbleCount(); ++i) {
        const Bubble& b = board.bubble(i);
        const BubbleView* other = boardView.View(i);
        if (i == id || other == nullptr || !b.onBoard || b.destroyed) continue;
        EXPECT_TRUE(SitsWhereItsBubbleIs(*other, b, ToVec2(board.position))) << "bubble " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    GameScene, BoardViewFollows,
    ::testing::Values(
        BubbleChange{"Moved", [](Bubble& b) { b.position = b.position + BoardVec2{0.3f, -0.2f}; },
                     [](const Seen& s) { return SitsWhereItsBubbleIs(s.view, s.bubble, s.boardPosition); }},
        BubbleChange{"Hidden", [](Bubble& b) { b.hidden = true; },
                     [](const Seen& s) { return !s.view.gameObject()->activeSelf(); }},
        BubbleChange{"Recoloured",
                     [](Bubble& b) {
                         b.ID = b.ID == 1 ? 2 : 1;
                         b.spriteIndex = b.ID - 1;
                     },
                     // A new visible part replaced the old one.
                     [](const Seen& s) {
                         return !s.partBefore && s.view.showingPart() != nullptr &&
                                s.view.showingPart()->name() == BubbleView::TheBubble;
                     }},
        BubbleChange{"Frosted", [](Bubble& b) { b.hasFrostCover = true; },
                     [](const Seen& s) { return s.view.transform()->Find("Visual/Frosty") != nullptr; }}),
    [](const ::testing::TestParamInfo<BubbleChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamescene_test

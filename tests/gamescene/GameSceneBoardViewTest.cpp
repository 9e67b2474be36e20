// The board's views follow their bubbles: a bubble that reads the same from one frame to the next is left alone,
// and whatever the rules change on one (where it sits, whether it shows, its look, its frost) reaches its view by
// the next frame. An idle board is not walked at all, so every road by which the rules change a bubble must
// reach the view: a whole level played frame by frame shows each frame's board as it stands.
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

const char* TemplateOf(BubbleLook look) {
    switch (look) {
    case BubbleLook::Plain: return BubbleView::TheBubble;
    case BubbleLook::Changing: return BubbleView::TheChangingBubble;
    case BubbleLook::RingSquirrel: return BubbleView::TheRingSquirrel;
    case BubbleLook::Blank: return BubbleView::TheBlankBubble;
    case BubbleLook::Reward: return BubbleView::theRewardBubble;
    case BubbleLook::None: break;
    }
    return "";
}

// Why the view of a bubble that is still in play does not show it as it stands; empty when it does. Views of
// bubbles on their way out (bursting, falling, launched) play their own animation and are not compared.
std::string Mismatch(const BubbleBoard& board, const BoardView& boardView) {
    const engine::Vec2 boardPosition = ToVec2(board.position);
    for (int id = 0; id < board.BubbleCount(); ++id) {
        const Bubble& b = board.bubble(id);
        const BubbleView* v = boardView.View(id);
        if (v == nullptr || b.destroyed || v->broken() || v->falling()) continue;
        const std::string which = "bubble " + std::to_string(id) + ": ";
        if (v->gameObject()->activeSelf() == b.hidden) return which + "shown state";
        if (b.hidden) continue;
        // Its own flight turns a fireball; others sit exactly on their bubble.
        if (b.onBoard && !SitsWhereItsBubbleIs(*v, b, boardPosition)) return which + "board place";
        if (!b.onBoard && !SitsWhereItsBubbleIs(*v, b, {0.0f, 0.0f})) return which + "place";
        if (v->showingPart() == nullptr || v->showingPart()->name() != TemplateOf(b.look)) return which + "look";
    }
    return {};
}

TEST_F(GameSceneTest, EveryFrameOfAPlayedLevelShowsItsBoardAsItStands) {
    OpenLevel(kWinLevel);
    int frames = 0;
    const auto stepChecked = [&](int count) {
        for (int i = 0; i < count && !HasFailure(); ++i) {
            host->Step();
            ++frames;
            if (Level() == nullptr || Level()->rules() == nullptr) return;
            EXPECT_EQ(Mismatch(Rules().board(), *Level()->boardView), "") << "frame " << frames;
        }
    };
    // Loading, the camera's move and the queue's first bubbles, the shots (flight, landing, bursts, falls, freed
    // birds, the queue moving up, the board scrolling), then the end of the level's bubbles.
    for (const ScriptedShot& shot : WinScript()) {
        for (int i = 0; i < 6000 && !(Level() && Level()->rules() && Rules().CanShoot()) && !HasFailure(); ++i)
            stepChecked(1);
        if (HasFailure()) return;
        ASSERT_TRUE(Rules().CanShoot());
        ForceLoaded(shot.colour);
        ShootAt(shot.target);
        stepChecked(150);
    }
    stepChecked(300);
    EXPECT_GT(frames, 600);
}

}  // namespace
}  // namespace gamescene_test

#pragma once
// Helpers of the board tests: layouts written as text, a level controller that records what the board asks of
// it, and a board driven directly by a test.
#include <array>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/IBoardController.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"

namespace boardtest {

/// The level controller's settings for a board handed over whole (as the solver plays it), events kept.
inline GameplayControllerDef LevelDef(const BoardLayout& layout, int shots) {
    LevelSetup setup;
    setup.layout = layout;
    setup.shots = shots;
    GameplayControllerDef def;
    def.setup = std::move(setup);
    def.keepEvents = true;
    return def;
}

/// Rows from the ceiling down, cells x = 0, 1, ... separated by spaces ("." or 0 for an empty cell).
inline BoardLayout Layout(bool isStartWithLeft, const std::vector<const char*>& rows) {
    BoardLayout layout;
    layout.isStartWithLeft = isStartWithLeft;
    for (const char* row : rows) {
        std::array<int, BoardLayout::ROW_CELLS> cells{};
        std::istringstream in(row);
        std::string cell;
        int x = 0;
        while (in >> cell && x < BoardLayout::ROW_CELLS) cells[x++] = cell == "." ? 0 : std::stoi(cell);
        layout.rows.push_back(cells);
    }
    return layout;
}
inline BoardLayout Layout(bool isStartWithLeft, std::initializer_list<const char*> rows) {
    return Layout(isStartWithLeft, std::vector<const char*>(rows));
}

/// A level controller that only records: play has started, shots are left, and every call is counted.
class FakeController : public IBoardController {
public:
    bool started = true;
    bool ended = false;
    std::vector<int> flying;
    bool chance = true;
    bool hud = false;
    bool aboutToWin = false;
    int required = 0;
    int birds = 0;
    int combo = 0;
    std::vector<std::pair<int, int>> comboCalls;
    std::vector<std::pair<int, int>> scoreCalls;
    std::vector<std::array<float, 4>> scoreSequences;
    std::vector<int> killList;
    std::vector<int> dropList;
    int bulletRequests = 0;
    float lowest = 0.0f;
    int victories = 0;
    int defeats = 0;
    int shotsDelta = 0;
    std::vector<int> rewards;
    int birdsReleased = 0;

    bool gameStarted() const override { return started; }
    bool gameEnded() const override { return ended; }
    std::vector<int>& FlyingBubbles() override { return flying; }
    bool HasAnyChance() const override { return chance; }
    bool needUpdateHUD() const override { return hud; }
    bool IsGameAboutToWin() const override { return aboutToWin; }
    float TopLimit() const override { return 3.575f; }
    int RequiredSquirrel() const override { return required; }
    void SetRequiredSquirrel(int count) override { required = count; }
    void IncreaseSquirrel() override { ++birds; }
    int ComboCount() const override { return combo; }
    void ClearComboCount() override { combo = 0; }
    void SetComboCount(int inc, int toBurst) override {
        combo = inc;
        comboCalls.push_back({inc, toBurst});
    }
    void AddScore(int col, int size) override { scoreCalls.push_back({col, size}); }
    void AddScoreSequence(int col, int size, float delay, float initialDelay) override {
        scoreSequences.push_back({static_cast<float>(col), static_cast<float>(size), delay, initialDelay});
    }
    void AddBubbleToKillList(int bubble) override { killList.push_back(bubble); }
    void AddBubbleToDropList(int bubble) override { dropList.push_back(bubble); }
    void SetNeedUpdateBullet() override { ++bulletRequests; }
    void SetNeedUpdateArrowPosition() override {}
    void SetLowestBubblePos(float height) override { lowest = height; }
    void AnnounceVictory() override {
        ++victories;
        ended = true;
    }
    void AnnounceDefeated() override {
        ++defeats;
        ended = true;
    }
    void SpawnBabyBirdAt(int, BoardVec2, bool) override { ++birdsReleased; }
    void IncreaseShootTrigger() override { ++shotsDelta; }
    void ReduceShootTrigger() override { --shotsDelta; }
    void OnRewardBubbleBurst(int special, BoardVec2) override { rewards.push_back(special); }
};

/// A board played directly by a test through a recording controller.
struct DirectBoard {
    FakeController controller;
    BubbleBoard board{controller};

    explicit DirectBoard(const BoardLayout& layout) {
        board.InitBubbleBoard(layout);
        controller.started = false;
        board.FrameStep();  // loads
        controller.started = true;
        board.FrameStep();  // the first play frame's empty resolution
        board.Events().clear();
    }

    int At(int x, int y) const { return board.GetBubbleAtGrid(x, y); }
    Bubble& B(int x, int y) { return board.bubble(At(x, y)); }

    /// A shot of `code` arriving at the centre of cell (x, y) (it may be taken), moving with `velocity`.
    int Arrive(int code, int x, int y, BoardVec2 velocity = {0.0f, 0.16f}) {
        return ArriveAt(code, board.position + board.CellPosition(x, y), velocity);
    }
    int ArriveAt(int code, BoardVec2 world, BoardVec2 velocity = {0.0f, 0.16f}) {
        const int id = board.CreateBubble(code);
        Bubble& b = board.bubble(id);
        b.position = world;
        b.velocity = velocity;
        b.TouchPoint = world;
        b.isMoving = true;
        controller.flying.push_back(id);
        return id;
    }
    /// Lands a shot in its cell and resolves it on the next frame.
    int LandAndResolve(int code, int x, int y) {
        const int id = Arrive(code, x, y);
        board.AddFlyingBubble(id);
        board.FrameStep();
        return id;
    }
    int ListSize() const { return static_cast<int>(board.getBubbleList()->size()); }
    bool Killed(int id) const {
        for (int k : controller.killList)
            if (k == id) return true;
        return false;
    }
    bool Dropped(int id) const {
        for (int k : controller.dropList)
            if (k == id) return true;
        return false;
    }
    int CountEvents(BoardEventKind kind) {
        int n = 0;
        for (const BoardEvent& e : board.Events())
            if (e.kind == kind) ++n;
        return n;
    }
};

}  // namespace boardtest

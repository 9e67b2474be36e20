#pragma once
// The grid of bubbles of one level and every rule of a shot's road through it: loading, the cells and their
// neighbour links, placement and scrolling, the colours it deals, watching shots in flight and landing them (at
// most one per frame), resolving a landed shot (colour groups, boosters, special bubbles), dropping what no longer
// hangs from the ceiling row or a stone bubble, and the end-of-level test.
//
// It runs without a screen: a fixed-step loop calls FrameStep() once per frame (1/60 s) after the level
// controller's own step, and the controller is reached through IBoardController. What happens is appended to
// Events() for the scene layer.
//
// Scene layer: the game scene's board object carries a component that owns one BubbleBoard, calls InitBubbleBoard
// with the level's layout and FrameStep() from its Update, keeps one bubble object per bubble id (made on
// BubbleCreated and on the launcher's bubbles), and after each frame plays Events() on those objects (looks,
// touch animations, sounds, fire and snake effects, frost) before clearing them. The board object's position is
// `position`; bubbles with `onBoard` are its children at their `position`. GameplayController implements
// IBoardController and runs the kill and drop lists with the timings of BubbleStepTimings.
//
// Source files: BubbleBoard.cpp (grid, loading, frame step, placement), BubbleBoardFlight.cpp (flight watch and
// landing), BubbleBoardResolution.cpp (shot resolution, matching, dropping, end of level), BubbleBoardEffects.cpp
// (special bubble effects).
#include <array>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardEvent.h"
#include "Orbline/Scripts/Gameplay/Board/BoardLayout.h"
#include "Orbline/Scripts/Gameplay/Board/BoardStats.h"
#include "Orbline/Scripts/Gameplay/Board/Bubble.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleContainer.h"
#include "Orbline/Scripts/Gameplay/Board/BubblePool.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleGrid.h"
#include "Orbline/Scripts/Gameplay/Board/IBubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Board/RoomyVector.h"

class IBoardController;

class BubbleBoard : public IBubbleBoard {
public:
    static constexpr float R = Bubble::BUBBLE_RADIUS;
    /// Scroll step per frame (world units).
    static constexpr float movingspeed = 0.03f;
    /// Added to R for the vertical pitch.
    static constexpr float reduceY = 0.0f;
    static constexpr int MIN_COIN_IN_LEVEL = 1;
    static constexpr int MAX_COIN_IN_LEVEL = 10;
    static constexpr float MIN_COIN_PERCENTAGE_LEVEL = 0.5f;
    static constexpr int MIN_BOOSTER_IN_LEVEL = 1;
    static constexpr int MAX_BOOSTER_IN_LEVEL = 6;
    static constexpr float MIN_BOOSTER_PERCENTAGE_LEVEL = 0.75f;
    /// Refusal weights (percent) of a coin or booster extra below and above its threshold.
    static constexpr int COIN_REFUSAL_LOW = 25;
    static constexpr int COIN_REFUSAL_HIGH = 50;
    static constexpr int BOOSTER_REFUSAL_LOW = 40;
    static constexpr int BOOSTER_REFUSAL_HIGH = 70;
    static constexpr int MAX_VERTICAL_THUNDER_UP = 8;
    static constexpr int MAX_VERTICAL_THUNDER_DOWN = 0;
    static constexpr int SNAKE_LENGTH = 10;
    /// Link steps a bomb reaches.
    static constexpr int BOMB_REACH = 3;
    static constexpr float PARACHUTE_RADIUS = 1.0f;
    /// Step-back moves a landing shot may take to find a free cell before it is given up.
    static constexpr int STEP_BACK_LIMIT = 4096;
    /// Deepest row a shot may settle in; a board file holds far fewer rows.
    static constexpr int LOWEST_ROW = -200;
    /// Room made in the pool beyond the board file's bubbles, for the launcher's bubbles of a level.
    static constexpr int SHOT_CAPACITY = 256;

    explicit BubbleBoard(IBoardController& controller);
    /// A copied board keeps talking to the original's controller until it is rebound (the headless level copies
    /// itself for look-ahead and rebinds its board to the copy).
    void Rebind(IBoardController& controller) { _controller = &controller; }

    // The controller's slots.
    bool isDoneLoading() const override { return didFinishLoading; }
    const BoardLayout* getMapData() const override { return &mapData; }
    /// The live list, ceiling-row bubbles first as loaded, landed shots in front.
    const std::vector<int>* getBubbleList() const override { return &_bubbleList; }
    /// Starts a new board from a layout: places the board and the camera; loading follows in the frame steps.
    void InitBubbleBoard(const BoardLayout& layout) override;
    /// Lands a shot bubble (removes it from the controller's shots in flight).
    void AddFlyingBubble(int bubble) override;
    /// A colour for a new shot: a random bubble's colour among 1 to 7; -1 when the board has none.
    int GetRandomColor() override;
    /// Every bubble falls; the next frame finds the board empty.
    void DropEveryThing() override;
    /// A bubble with a free side lies within 0.25 in x and in y of the point.
    bool MeetAnyBubble(BoardVec2 position) const override;

    /// The board's frame step: resolve and test the end, measure and scroll, watch the shots; or load.
    void FrameStep();

    // Cells, links, lookups.
    int GetBubbleAtGrid(int x, int y) const;
    void SetBubbleLinks(int bubble);
    /// Creates one board bubble; -1 (logged) for a code with no look or a cell outside its row or taken.
    int CreateBubbleAt(int x, int y, int code);
    /// A bubble outside the grid (a launcher or shot bubble) with the given code.
    int CreateBubble(int code);
    bool CheckValidBallExists() const;
    /// The same test without the warning.
    bool HasDealableColour() const;
    static int CountSquirrel(const BoardLayout& layout);
    /// Cells of a layout that become bubbles when it loads (a code with a look, in a cell of its row).
    static int CountLoadable(const BoardLayout& layout);
    static bool IsSquirrel(int code);
    static bool IsInvalidNewId(int code);
    static bool AnimatedId(int code);
    void ValidateLevel();
    bool CanSpawnCoin();
    bool CanSpwanPowerUp();
    float GetMapDisplacement() const;
    bool IsShiftedRow(int y) const { return BoardLayout::IsShiftedRow(y, mapData.isStartWithLeft); }
    /// Position of a cell relative to the board object.
    BoardVec2 CellPosition(int x, int y) const;
    BoardVec2 WorldPosition(int bubble) const;

    // Flight watch and landing.
    void UpdateFlyingBubble();
    int GetAnyTouchedBubble(BoardVec2 position, const std::vector<int>* ignore) const;
    /// The bubble nearest to a point among those within contact (0.25 in x and in y), -1 for none.
    int ClosestContact(BoardVec2 position) const;
    int GetClosestBubble(int bubble);
    /// The cell a point relative to the board snaps to: nearest row (halves to even, never above the ceiling),
    /// nearest cell of that row (halves to even, never outside the row).
    void SnapToCell(BoardVec2 local, int& x, int& y) const;
    /// A shot left play without landing (below the bottom wall): the end-of-level test runs on the next frame.
    void ShotLost(int bubble);
    /// Runs the end-of-level test on the next frame even when nothing is to be resolved.
    void RequestEndOfLevelTest() { needEndTest = true; }

    // Resolution, matching, dropping, the end.
    void GetConnectedBubble(int bubble, BubbleContainer& container, int times, int condition, int counter);
    void UpdateProcessList();
    void DropLooseBubbles(float dropDelay);
    void UpdateWinLose();

    // Special bubble effects.
    void ActiveThunderEffect(int root, PopCause cause = PopCause::RowBlast);
    void ActiveVerticalThunderEffect(int root);
    void ActivePlasmaEffect(int colour);
    void GetRadiusBubble(BoardVec2 position, float radius, std::vector<int>& result);
    float GetDropDelay(const std::vector<int>& bubbles) const;
    void ActiveSnakeEffect(BubbleContainer& path, int times, bool goLeft);
    void GetSnakeNextNeighbour(int bubble, const BubbleContainer& path, std::vector<int>& result) const;
    int PickLeftClosestBubble(int root, const std::vector<int>& candidates) const;
    int PickRightClosestBubble(int root, const std::vector<int>& candidates) const;
    void UpdateChangingBubbles();

    // Bubbles and events.
    Bubble& bubble(int id) { return _bubbles[id]; }
    const Bubble& bubble(int id) const { return _bubbles[id]; }
    int BubbleCount() const { return static_cast<int>(_bubbles.size()); }
    /// Moves on whenever a bubble may have changed (any writable access to one, a creation, a new board); the
    /// board's position is not part of it.
    uint64_t bubblesVersion() const { return _bubbles.version(); }
    IBoardController& controller() { return *_controller; }
    int ProcessListSize() const { return static_cast<int>(_nextProcessList.size()); }
    int lastFlyingBubble() const { return _lastFlyingBubble; }
    std::vector<BoardEvent>& Events() { return _events; }
    void Emit(const BoardEvent& e) {
        _events.push_back(e);
        _events.back().frame = eventFrame;
    }

    // State (the game's fields).
    bool needUpdateBoard = true;
    bool needUpdateMoving = true;
    bool needEndTest = false;
    BoardLayout mapData;
    bool didFinishLoading = false;
    int bubbleCreatePerFrame = 9999;
    int currentLoadState = 0;
    float lowestBubblePos = 0.0f;
    int lowestBubbleY = 0;
    float highestBubblePos = 0.0f;
    bool hasAnnouncedVictory = false;
    bool flatDrop = false;
    int _Coin_Count_In_Level = 0;
    int _Booster_Count_In_Level = 0;
    /// The board object's world position.
    BoardVec2 position{};
    /// Height the main camera starts at.
    float cameraHeight = 0.0f;
    /// Frame stamped on the events (set by whoever drives the frames).
    int eventFrame = 0;
    BoardStats stats;

private:
    void LoadStep();
    void Measure();
    void ScrollStep();
    bool IsAnchor(const Bubble& b) const;
    void AppendToList(int bubble);
    void InsertFrontOfList(int bubble);
    /// Takes a bubble out of the list's cells at once; CompactList() closes the gaps.
    void TakeFromList(int bubble);
    void CompactList();
    void AppendToProcessList(int bubble, PopCause cause);
    void AppendUnlessListed(int bubble, PopCause cause);
    void ClearContainer(BubbleContainer& container);
    void AddToContainer(BubbleContainer& container, int bubble);
    bool Contains(const BubbleContainer& container, int bubble) const {
        return _bubbles[bubble].containerMark == container.mark;
    }
    bool Budget(int& count, int maximum, float threshold, int lowWeight, int highWeight);
    void LandInGrid(int bubble);
    void NoteLanding(int bubble);
    void ResolveColourShot(int shot);
    void ResolveMagicShot(int shot);
    void ResolveAreaShot(int shot, PopCause cause);
    void EmitSpecial(int bubble, int kind);
    /// Calls `f(id)` for the bubbles of the cells around a point relative to the board.
    template <class F>
    void ForCellsNear(BoardVec2 local, F&& f) const;

    IBoardController* _controller;
    BubblePool _bubbles;  ///< ids are indices, so no reference is held across a creation
    std::vector<std::array<int, 3>> _bubbleData;
    std::vector<int> _bubbleList;
    BubbleGrid _grid;
    int _frontKey = 0;
    int _backKey = 0;
    bool _listHasGaps = false;
    std::vector<int> _nextProcessList;
    std::vector<int> _processCopy;
    BubbleContainer _connectedList;
    BubbleContainer _scratch;
    std::vector<int> _work;
    std::vector<int> _candidates;
    uint32_t _markCounter = 0;
    int _lastFlyingBubble = -1;
    std::vector<BoardEvent> _events;
};

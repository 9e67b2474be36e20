#pragma once
// The board as the player sees it: one BubbleView per bubble of the rules' board pool (board cells, the queue's
// bubbles, shots in flight, falling and launched bubbles), kept in step with the rules after every frame, and the
// board's events played on them: looks, touches, bursts with their sparks, falls, frost, fire and snakes, birds
// leaving their bubbles, and the board's sounds.
//
// The views hang under this object ("Board", at the board's position) while their bubble sits in a cell, and
// under "Queue" otherwise. A new board (a witch level's second attack) replaces every view.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Orbline/Scripts/Gameplay/Board/BoardEvent.h"
#include "Orbline/Scripts/Gameplay/Board/BubbleBoard.h"
#include "Orbline/Scripts/Gameplay/Controller/GameplayEvent.h"
#include "Orbline/Scripts/Gameplay/Scene/BubbleView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BoardView : public engine::Component {
public:
    /// Sorting order bases: board cells, the queue, shots in flight.
    static constexpr int ORDER_BOARD = 0;
    static constexpr int ORDER_QUEUE = 30;
    static constexpr int ORDER_FLIGHT = 40;

    /// The trapped birds' look.
    std::string birdLook = "BirdyPurple";
    /// A bird left its bubble at a world point (true: its bubble fell). The level's figures take it from here when
    /// they set this; unset, the bird drops to the ground and lands ("Dropping", "Landing").
    std::function<void(engine::Vec2 position, bool byFall)> birdReleased;

    /// Brings the views in line with `board` after a frame: makes missing views, drops removed ones, refreshes
    /// looks and poses.
    void Sync(const BubbleBoard& board);
    /// Sync would change nothing: the same board, no bubble touched, nothing left playing out, not moved.
    bool Settled(const BubbleBoard& board) const;
    /// Plays the board's events of the frame (call before Sync).
    void Apply(const BubbleBoard& board, const std::vector<BoardEvent>& events);
    /// Plays the level controller's events that concern bubbles.
    void Apply(const BubbleBoard& board, const GameplayEvent& e);

    /// The view of a bubble id, null when none.
    BubbleView* View(int id) const;
    /// Every animator state a bubble's view played (kept after the view is gone).
    const std::vector<std::string>& StatesOf(int id) const;
    /// How many views exist now.
    int ViewCount() const;

protected:
    void Awake() override;

private:
    BubbleView* Ensure(const BubbleBoard& board, int id);
    void Forget(int id);
    void Sparks(engine::Vec2 position, int colour, int count);
    void PlaySound(BoardSound sound, float volume);
    void DropBird(engine::Vec2 position);

    // What Sync last brought a view in line with: a bubble that still reads the same needs nothing done.
    struct Shown {
        const BubbleView* view = nullptr;
        bool hidden = false;
        bool onBoard = false;
        bool frost = false;
        BubbleLook look = BubbleLook::None;
        int spriteIndex = -1;
        int special = 0;
        int ID = 0;
        BoardVec2 position{};
        BoardVec2 boardPosition{};
        bool operator==(const Shown&) const = default;
    };
    static Shown Reading(const BubbleView* view, const Bubble& b, BoardVec2 boardPosition);

    const BubbleBoard* board_ = nullptr;
    // The board as the last walk saw it, and whether a view asked to be looked at again regardless.
    uint64_t syncedVersion_ = 0;
    BoardVec2 syncedPosition_{};
    bool walkAgain_ = true;
    std::vector<Shown> shown_;
    engine::Ref<engine::GameObject> queueRoot_;
    std::vector<engine::Ref<BubbleView>> views_;
    std::vector<bool> gone_;
    std::map<int, std::vector<std::string>> history_;
};

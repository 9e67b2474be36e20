#pragma once
// One section of the level map: a contiguous range of levels whose holders live under the section's first child
// (its content). The content stays inactive until the section comes near the camera or holds the level the
// player is about to see; then its level buttons are cloned in batches of 5, each batch after 0.05 s of real
// time, once per scene visit. Hiding the content again never destroys a button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"

class LevelButtonParent;
class MyCamVisibility;

class MapWorld : public engine::Component {
public:
    /// Buttons cloned per batch, and the real-time pause before each batch.
    static constexpr int BATCH_SIZE = 5;
    static constexpr float BATCH_DELAY = 0.05f;

    /// First and last level of the section (set by the scene).
    int minLevel = 0;
    int maxLevel = 0;
    /// The section's holders in hierarchy order, gathered once (inactive ones included).
    std::vector<engine::Ref<LevelButtonParent>> levels;
    /// The checker on the same object.
    engine::Ref<MyCamVisibility> visibility;
    /// The first child: every visual and holder of the section.
    engine::Ref<engine::GameObject> content;
    /// The holders have been given their levels and buttons.
    bool initialized = false;

    bool Contains(int level) const { return minLevel <= level && level <= maxLevel; }
    /// The holder of `level`: by its level, else by its name "<level>." (logged), else none (logged).
    LevelButtonParent* GetLevel(int level);
    /// Whether the section must be shown whatever the camera sees: it holds the walk target or the level just
    /// won, or (without a walk) the highest unlocked level.
    bool IsWorth() const;
    /// Shows or hides the content after the checker's state.
    void CheckVisibility();
    /// Sets the content active or inactive; the first showing starts the batched button building.
    void InitializeLevels(bool show);
    /// Gathers the holders once, logging a count that does not fit the range.
    void CheckLevelInitialized();

    /// Buttons cloned by every section so far in this run (tests and benchmarks).
    static inline long long buttonsBuilt = 0;
    /// Frame number of the last batch and the buttons it built (no two sections build in the same frame).
    static inline unsigned long long lastBatchFrame = 0;
    static inline int lastBatchCount = 0;

protected:
    void Awake() override;
    /// The section's start (it has no per-frame work, so it stays off the frame's update walk: 2,000 sections
    /// would cost every frame for nothing).
    void OnEnable() override;
    void OnDestroy() override;
    bool IsBehaviour() const override { return false; }

private:
    engine::Steps InitLevelCor();
    engine::StepsHandle initSteps;
    bool started = false;
};

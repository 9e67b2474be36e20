#pragma once
// The friends leaderboard: a popup list of the friends who play, the player's own row among them. On a level (the
// map with a level queued, or the game) it ranks that level's best scores; on the home screen the highest level
// reached. Scores come from the backend's score store, friends from the social map; rows are pooled and never
// destroyed, made a few per step so that opening the list never stalls a frame.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvSocial/DravikLb/DravikLBFriend.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

class DravikLBFriendUI;

class DravikLBCanvas : public Zorv::ZorvSingletonSafe<DravikLBCanvas> {
public:
    /// Rows with a score of 0 or less stay in the list.
    static inline bool ADD_ZERO_SCORE = true;
    /// A friend whose highest level is more than this many levels behind the ranked level is left out.
    static constexpr int64_t MAX_GAP_LEVEL = 100;
    /// Rows made per step, and the pause after each step.
    static constexpr int ROWS_PER_BATCH = 6;
    static constexpr float BATCH_PAUSE_SECONDS = 0.2f;
    /// Invitable friends picked: at least this many, or up to MAX_ROWS_WITH_INVITES rows in all.
    static constexpr int MIN_INVITABLES = 2;
    static constexpr int MAX_ROWS_WITH_INVITES = 6;
    /// Invitables are drawn from at least the first this many of the table.
    static constexpr int INVITABLE_POOL = 10;

    /// Raised whenever the rows or MyPhoto changed.
    static inline engine::Event<> DataRefreshed;

    // Scene settings.
    /// The row template (a prefab name) and where rows go.
    std::string friendPrefab = "DravikLBFriendRow";
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::GameObject> connectFbButton;
    engine::Ref<engine::ScrollRect> myScrollBar;
    engine::Ref<engine::GameObject> backGround;
    engine::Ref<engine::GameObject> backGroundPink;
    engine::Ref<engine::GameObject> backGroundBlue;

    /// Canvas units from one row to the next; the engine has no layout groups, so the list lays its rows out.
    float rowPitch = 170.0f;

    std::vector<DravikLBFriend> LevelScoreList;
    std::vector<engine::Ref<DravikLBFriendUI>> spawnedFriends;
    std::shared_ptr<Zorv::Texture2D> MyPhoto;

    bool CanShow() const { return canShow; }
    void SetCanShow(bool on) { canShow = on; }

    /// Rebuilds the rows when the backend has an identity; otherwise offers the connect button.
    void Activate();
    /// The level a list ranks: the one being played in the game scene, else the one queued on the map.
    static int RankedLevel();
    /// Rebuilds the rows for `levelId` (level mode) or the highest levels (`highLevelLB`, or no valid level).
    void Initialize(int levelId, bool highLevelLB);
    /// Called by the popup router: `callback` runs once the player's profile is loaded, with the background set.
    void Show(std::function<void()> callback);
    /// Forgets the player's photo.
    void ResetImage();
    /// Loads the player's photo from the social network, else the game service.
    void DownloadMyImage();
    /// Hides every row and empties the list.
    void Clean();
    /// Shows `entry` on `rowView`.
    void Set(DravikLBFriendUI* rowView, const DravikLBFriend& entry);

    /// The ranking rule: by score, then by highest level, both descending; the first becomes the top ranker.
    static void Rank(std::vector<DravikLBFriend>& entries);
    /// Up to `max` invitable friends drawn at random from the social network's table (the same one may come twice).
    static std::vector<DravikLBFriend> InvitableFriends(int max);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Steps FillRows();
    engine::Steps WaitForProfile(std::function<void()> callback);
    void SetBackground();
    void Arrange(size_t shown);
    void OnLogout();

    bool canShow = false;
    std::optional<engine::StepsHandle> filling;
};

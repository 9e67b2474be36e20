/*
 * Builds the leaderboard in two stages: Initialize gathers, filters and ranks entries into
 * LevelScoreList, then FillRows grows the pool in spawnedFriends over several steps and binds each
 * entry to the row of the same index. Login, logout, profile and backend events lead to Activate,
 * which picks the ranking mode or offers the connect button. The player's photo travels separately
 * through DownloadMyImage into MyPhoto. Both paths end in DataRefreshed, so listeners need only
 * that one event.
 */
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"

#include <algorithm>

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scripts/HelperClass/SPFacebook.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvSocial/DravikLb/DravikLBFriendUI.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int HOME_SCENE = 3;
constexpr int GAME_SCENE = 5;
constexpr int MIN_LEVEL = 1;
constexpr int MAX_LEVEL = 20000;

Zorv::Dravik::Dravik* Backend() {
    return Zorv::Dravik::Dravik::HasInstance() ? Zorv::Dravik::Dravik::Instance() : nullptr;
}

bool ProfileLoaded() { return SPFacebook::HasInstance() && SPFacebook::Instance()->s_CurrentUser.has_value(); }

}  // namespace

// Subscriptions last from Awake to OnDestroy, so events still arrive while the popup is disabled.
// The handlers capture a raw this, so each Add here needs its Remove in OnDestroy.
void DravikLBCanvas::Awake() {
    ZorvSingletonSafe<DravikLBCanvas>::Awake();
    if (!myScrollBar) myScrollBar = engine::Ref<engine::ScrollRect>(gameObject()->GetComponentInChildren<engine::ScrollRect>(true));
    FacebookManager::OnLogin.Add(this, [this] { Activate(); });
    SPFacebook::OnUserDataRequestCompleteAction.Add(this, [this](const FbUserDataResult&) {
        DownloadMyImage();
        Activate();
    });
    Zorv::ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { DownloadMyImage(); });
    Zorv::Dravik::Dravik::OnDataLoaded.Add(this, [this] { Activate(); });
    FacebookManager::OnLogout.Add(this, [this] { OnLogout(); });
}

void DravikLBCanvas::OnDestroy() {
    FacebookManager::OnLogin.Remove(this);
    SPFacebook::OnUserDataRequestCompleteAction.Remove(this);
    Zorv::ZorvGameServiceManager::OnPlayerConnected.Remove(this);
    Zorv::Dravik::Dravik::OnDataLoaded.Remove(this);
    FacebookManager::OnLogout.Remove(this);
    ZorvSingletonSafe<DravikLBCanvas>::OnDestroy();
}

void DravikLBCanvas::OnEnable() {
    // A missing backend does not hide the list: Activate then runs and may offer the connect
    // button.
    if (Backend() != nullptr && !Zorv::Dravik::Dravik::ENABLED) {
        gameObject()->SetActive(false);
        return;
    }
    Activate();
    DownloadMyImage();
    if (myScrollBar) myScrollBar->SetNormalizedPosition({1.0f, 0.0f});
}

void DravikLBCanvas::OnLogout() {
    // The photo is dropped and announced before Activate, because Activate raises no event of its
    // own when the backend is not initialized, and listeners would go on showing the old photo.
    MyPhoto.reset();
    DataRefreshed.Invoke();
    Activate();
}

void DravikLBCanvas::Activate() {
    // Hidden first on every call, so the button is visible only when the last branch turns it on
    // again.
    if (connectFbButton) connectFbButton->SetActive(false);
    Zorv::Dravik::Dravik* backend = Backend();
    if (backend != nullptr && backend->IsInitialized()) {
        Initialize(RankedLevel(), engine::SceneManager::ActiveSceneIndex() == HOME_SCENE);
        return;
    }
    const bool friendsGranted =
        FacebookManager::HasInstance() && FacebookManager::Instance()->HasGrantedFriendsPermissions();
    if (!friendsGranted && connectFbButton) connectFbButton->SetActive(true);
}

int DravikLBCanvas::RankedLevel() {
    // In a level the list ranks the level being played, which a won level's next-level action may no longer
    // have queued.
    if (engine::SceneManager::ActiveSceneIndex() == GAME_SCENE && GlobalData::IsValidLevel()) {
        return GlobalData::GetCurrentLevel();
    }
    return LevelSelectController::QueuedLevel;
}

void DravikLBCanvas::Initialize(int levelId, bool highLevelLB) {
    Clean();
    // A levelId outside 1 to 20000, such as 0 when no level is queued, falls back to ranking by
    // highest level even if highLevelLB is false.
    const bool levelMode = levelId >= MIN_LEVEL && levelId <= MAX_LEVEL && !highLevelLB;
    Zorv::Dravik::Dravik* backend = Backend();
    if (backend != nullptr && backend->SocialMapManager && backend->ScoreManager) {
        const auto& socialMaps = *backend->SocialMapManager;
        const auto& scores = *backend->ScoreManager;
        const std::string me = backend->UserId();
        for (const std::string& userId : socialMaps.FriendIds) {
            int64_t score = levelMode ? scores.GetScore(userId, levelId, 0) : scores.GetUserMaxLevelScore(userId, 0);
            // Only the player's own row is raised to the local record: a local 5000 against 4200
            // in the store ranks as 5000. Other rows rely on the store alone.
            if (userId == me) {
                const int64_t local = levelMode ? LevelPlayerPrefs::GetScore(levelId)
                                                : LevelPlayerPrefs::GetMaxUnlockedLevel();
                score = std::max(score, local);
            }
            if (score <= 0 && !ADD_ZERO_SCORE) continue;
            auto map = socialMaps.UserIdMap.find(userId);
            if (map == socialMaps.UserIdMap.end()) continue;
            DravikLBFriend entry(map->second.SocialId.value_or(""), userId, map->second.Name.value_or(""),
                                 map->second.PhotoUrl.value_or(""), score);
            // For level 250 a friend at 150 stays (gap 100) and one at 149 is left out (gap 101).
            // The test uses levelId in both modes; with a levelId of 0 it drops nobody.
            if (levelId - entry.GetMaxLevel() > MAX_GAP_LEVEL) continue;
            LevelScoreList.push_back(std::move(entry));
        }
    }
    // Ranking comes before the invitables are added, so they never compete for the top ranker
    // flag; that stays with the best friend even when an invitable is put above it.
    Rank(LevelScoreList);
    // With 0 friends 6 invitables are wanted, with 3 friends 3, and with 5 friends still 2, which
    // makes 7 rows.
    const int wanted = std::max(MIN_INVITABLES, MAX_ROWS_WITH_INVITES - static_cast<int>(LevelScoreList.size()));
    std::vector<DravikLBFriend> invitables = InvitableFriends(wanted);
    if (!invitables.empty()) {
        // The last one picked stands above the top ranker, as a nudge; the others follow the friends.
        LevelScoreList.insert(LevelScoreList.begin(), invitables.back());
        // The range stops before the last pick, which already stands at the top. With a single
        // pick the range is empty and nothing is added twice.
        LevelScoreList.insert(LevelScoreList.end(), invitables.begin(), invitables.end() - 1);
    }
    // While the object is inactive only LevelScoreList changes; the next OnEnable goes through
    // Activate, which can rebuild the list and fill the rows.
    if (gameObject()->activeInHierarchy()) {
        // An older fill must stop first: two running together would each add the rows they had
        // counted as missing, and the pool would grow too large.
        if (filling) StopSteps(*filling);
        filling = StartSteps(FillRows());
    }
    DataRefreshed.Invoke();
}

void DravikLBCanvas::Rank(std::vector<DravikLBFriend>& entries) {
    std::vector<std::pair<int64_t, DravikLBFriend>> keyed;
    keyed.reserve(entries.size());
    // The highest level is computed once per entry, since GetMaxLevel queries the score store and
    // the sort would otherwise repeat it in comparisons. The entry is moved only inside
    // emplace_back, after GetMaxLevel has returned.
    for (DravikLBFriend& entry : entries) keyed.emplace_back(entry.GetMaxLevel(), std::move(entry));
    // Equal scores are settled by highest level; entries equal in both keep their incoming order
    // because the sort is stable.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.Score != b.second.Score) return a.second.Score > b.second.Score;
        return a.first > b.first;
    });
    entries.clear();
    for (auto& [level, entry] : keyed) {
        // Clears any flag left from an earlier ranking, so exactly one entry of a non-empty list
        // carries it.
        entry.IsTopRanker = false;
        entries.push_back(std::move(entry));
    }
    if (!entries.empty()) entries.front().IsTopRanker = true;
}

std::vector<DravikLBFriend> DravikLBCanvas::InvitableFriends(int max) {
    std::vector<DravikLBFriend> picked;
    if (!SPFacebook::HasInstance() || max <= 0) return picked;
    SPFacebook* facebook = SPFacebook::Instance();
    if (facebook->ZorvInvitableFriends.empty()) return picked;
    const std::vector<FacebookUserInfo>& pool = facebook->ZorvInvitableFriendsList();
    // A pool of 3 with max 6 gives 3 draws, so the result can be shorter than asked. Draws are
    // independent, so a name may repeat.
    const size_t tries = std::min(pool.size(), static_cast<size_t>(max));
    for (size_t i = 0; i < tries; ++i) {
        const FacebookUserInfo user = Zorv::ZorvRandom::pickRandom(pool, std::max(INVITABLE_POOL, max));
        picked.push_back(DravikLBFriend::Invitable(user.Id, user.Name, facebook->GetProfilePicUrl(user)));
    }
    return picked;
}

engine::Steps DravikLBCanvas::FillRows() {
    // Zero or negative when the pool already covers the list; the loop is then skipped and the
    // rows are bound without any pause.
    int missing = static_cast<int>(LevelScoreList.size()) - static_cast<int>(spawnedFriends.size());
    if (missing > 0) canShow = true;
    // For 14 missing rows the batches are 2, 6 and 6. Binding starts only after the pause that
    // follows the last batch.
    while (missing > 0) {
        // The first batch leaves a multiple of six to make, so every later batch is a full one.
        const int batch = missing % ROWS_PER_BATCH == 0 ? ROWS_PER_BATCH : missing % ROWS_PER_BATCH;
        for (int i = 0; i < batch; ++i) {
            engine::GameObject* row = engine::Resources::Instantiate(friendPrefab, parent ? parent.get() : transform());
            auto* view = row != nullptr ? row->GetComponent<DravikLBFriendUI>() : nullptr;
            if (view == nullptr) {
                ZorvLog::Error("DravikLBCanvas: the row \"" + friendPrefab + "\" cannot be made");
                co_return;
            }
            spawnedFriends.emplace_back(view);
        }
        missing -= batch;
        co_await engine::Seconds{BATCH_PAUSE_SECONDS};
    }
    // Rows beyond the list are hidden and kept for later: with 9 pooled rows and 5 entries,
    // indexes 5 to 8 go inactive. A row whose object is gone is skipped.
    for (size_t i = 0; i < spawnedFriends.size(); ++i) {
        DravikLBFriendUI* view = spawnedFriends[i].get();
        if (view == nullptr) continue;
        if (i < LevelScoreList.size()) Set(view, LevelScoreList[i]);
        else view->gameObject()->SetActive(false);
    }
    Arrange(LevelScoreList.size());
}

void DravikLBCanvas::Arrange(size_t shown) {
    for (size_t i = 0; i < spawnedFriends.size() && i < shown; ++i) {
        if (auto* rect = spawnedFriends[i] ? engine::RectTransform::Of(spawnedFriends[i].get()) : nullptr) {
            // Each row sits at the middle of its slot: with a pitch of 170, row 0 is at -85 and
            // row 1 at -255.
            rect->SetAnchoredPosition({0.0f, -rowPitch * (static_cast<float>(i) + 0.5f)});
        }
    }
    if (auto* content = parent ? engine::RectTransform::Of(parent.get()) : nullptr) {
        // The content height follows the number of entries, not the pool size, so 4 entries give
        // 680 and hidden rows add no empty scroll space. The width is kept.
        content->SetSizeDelta({content->sizeDelta().x, rowPitch * static_cast<float>(shown)});
    }
}

void DravikLBCanvas::Set(DravikLBFriendUI* rowView, const DravikLBFriend& entry) {
    if (rowView == nullptr) return;
    rowView->gameObject()->SetActive(true);
    rowView->Initialize(entry);
}

void DravikLBCanvas::Clean() {
    for (const engine::Ref<DravikLBFriendUI>& view : spawnedFriends) {
        if (view) view->gameObject()->SetActive(false);
    }
    LevelScoreList.clear();
}

void DravikLBCanvas::ResetImage() { MyPhoto.reset(); }

void DravikLBCanvas::DownloadMyImage() {
    // The photo may arrive after this canvas is gone, so the handler holds a Ref and tests it
    // before use. An invalid texture leaves the current MyPhoto in place.
    engine::Ref<DravikLBCanvas> self(this);
    auto arrived = [self](std::shared_ptr<Zorv::Texture2D> texture) {
        if (!self || !Zorv::DownloadImage::IsValidTex2D(texture)) return;
        self->MyPhoto = texture;
        DataRefreshed.Invoke();
    };
    // The social network's profile takes precedence; the game service is asked only when no
    // profile is loaded and it is connected.
    if (ProfileLoaded()) {
        SPFacebook* facebook = SPFacebook::Instance();
        const FacebookUserInfo profile = *facebook->s_CurrentUser;
        facebook->LoadFbUserPhoto(profile, arrived, true);
        return;
    }
    if (Zorv::ZorvGameServiceManager::HasInstance() && Zorv::ZorvGameServiceManager::Instance()->IsConnected()) {
        Zorv::ZorvGameServiceManager::Instance()->GetAvatar(arrived);
    }
}

// With the profile loaded, callback runs before Show returns; otherwise it runs later from
// WaitForProfile, which has no time limit. Callers must cope with both.
void DravikLBCanvas::Show(std::function<void()> callback) {
    if (ProfileLoaded()) {
        SetBackground();
        if (callback) callback();
        return;
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    StartSteps(WaitForProfile(std::move(callback)));
}

// Takes callback by value so that the suspended steps own it for as long as the wait lasts.
engine::Steps DravikLBCanvas::WaitForProfile(std::function<void()> callback) {
    co_await engine::Until{[] { return ProfileLoaded(); }};
    SetBackground();
    if (callback) callback();
}

void DravikLBCanvas::SetBackground() {
    if (!ProfileLoaded()) return;
    const FacebookGender gender = SPFacebook::Instance()->s_CurrentUser->Gender;
    if (backGroundBlue) backGroundBlue->SetActive(gender == FacebookGender::Male);
    if (backGroundPink) backGroundPink->SetActive(gender == FacebookGender::Female);
    if (backGround) backGround->SetActive(false);
}

/*
 * Gathers the player's unsent scores, account links and user data from their managers, sends them
 * as one JSON request and hands the scores and links in the reply back to those managers. Refresh
 * starts the chain, CheckUploadScore arms its successor before uploading, and Send waits for the
 * answer as a step sequence. UploadScore raises isUploading and the guard in Send lowers it, so a
 * check that finds it set skips its upload.
 */
#include "Dravik/Managers/DravikScoreSaver.h"

#include "DravikAPI/API/Core/DravikAPI.h"
#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikScoreManager.h"
#include "Dravik/Managers/DravikSocialMapManager.h"
#include "Dravik/Managers/DravikUserDataManager.h"
#include "Dravik/Requests/SaveScoreRequest.h"
#include "Dravik/Requests/ScoreReply.h"
#include "Dravik/Managers/DravikTimers.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "engine/components/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Zorv::Dravik {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

/// Clears the saver's in-flight flag however its upload ends: answered, or dropped with the sequence.
// Made by a constructor, and the callback named before the wait: g++ 12 destroyed such temporaries of a
// coroutine twice (a freed life token of the component, seen under valgrind).
struct UploadGuard {
    explicit UploadGuard(DravikScoreSaver* owner) : saver(owner) {}
    // A copy would lower the flag when it died, while the upload was still running.
    UploadGuard(const UploadGuard&) = delete;
    engine::Ref<DravikScoreSaver> saver;
    ~UploadGuard() {
        if (saver) saver->isUploading = false;
    }
};

}  // namespace

// The kept id is overwritten without a cancel. With a check due in 200 s, the new one runs at 25 s
// and arms another for 325 s; the old one still runs at 200 s, cancels that and arms 500 s, so the
// two chains merge into one.
void DravikScoreSaver::Refresh() {
    engine::Ref<DravikScoreSaver> self(this);
    // Real time: a dialog that stops the game clock must not hold the uploads back.
    tweenId = engine::Tween::DelayedCall(
        gameObject(), REFRESH_DELAY,
        [self] {
            if (self) self->CheckUploadScore();
        },
        true);
}

void DravikScoreSaver::CheckUploadScore() {
    Dravik::Instance();
    if (ZorvLibSetting::IsAmazonUnderground()) return;
    if (tweenId) engine::Tween::Cancel(*tweenId);
    engine::Ref<DravikScoreSaver> self(this);
    tweenId = engine::Tween::DelayedCall(
        gameObject(), SAVE_SCORE_REPEAT_RATE,
        [self] {
            if (self) self->CheckUploadScore();
        },
        true);
    // Comes after the re-arm, so an upload skipped for a lost connection or an open request is
    // tried again 300 s later.
    UploadScore();
}

void DravikScoreSaver::IdentityChanged() { DravikTimers::MakeDue(EVENT_SOCIAL_MAP_UPLOAD); }

void DravikScoreSaver::OnDestroy() {
    if (tweenId) engine::Tween::Cancel(*tweenId);
    tweenId.reset();
}

void DravikScoreSaver::UploadScore() {
    Dravik* root = Dravik::HasInstance() ? Dravik::Instance() : nullptr;
    if (root == nullptr || !root->IsConnected() || isUploading) {
        // The message prints only the flag: False at its end means there was no root or no
        // connection.
        ZorvLog::Warn(std::string("UploadScore is already upload or not connected: ") + TrueFalse(isUploading));
        return;
    }
    isUploading = true;
    SaveScoreRequest request;
    const bool forceUpload = DravikTimers::IsDue(EVENT_SOCIAL_MAP_UPLOAD);
    if (root->SocialMapManager) request.SocialMaps = root->SocialMapManager->GetSocialMapsToUpload(forceUpload);
    if (root->ScoreManager) request.Scores = root->ScoreManager->GetScoresToUpload();
    if (root->UserDataManager) request.MyData = root->UserDataManager->GetUserDataToUpload();
    request.CleanUp();
    // User data does not go up alone; it travels with scores or links.
    if (!request.SocialMaps && !request.Scores) {
        ZorvLog::Warn("UploadScore has no scores to save. Ignoring the request");
        // The guard exists only inside Send, so this exit lowers the flag itself.
        isUploading = false;
        return;
    }
    std::string json = request.ToJson();
    ZorvLog::Warn(std::to_string(engine::Time::realtimeSinceStartup()) + " SavingScore = " +
                  std::to_string(request.Scores ? request.Scores->size() : 0) + " scores, " +
                  std::to_string(request.SocialMaps ? request.SocialMaps->size() : 0) + " accounts");
    ZorvLog::Dbg(std::to_string(engine::Time::realtimeSinceStartup()) + " SavingScore = " + json);
    StartSteps(Send(std::move(json)));
}

engine::Steps DravikScoreSaver::Send(std::string json) {
    UploadGuard guard(this);
    const std::string url = API::DravikAPI::SAVE_SCORE_API();
    if (url.empty()) co_return;
    ++requestsSent;
    engine::Ref<DravikScoreSaver> self(this);
    API::DravikAPI::Callback onReply = [self](bool success, const std::string& text) {
        ZorvLog::Warn(std::to_string(engine::Time::realtimeSinceStartup()) + " :Save score result: " + TrueFalse(success));
        // A failed send merges nothing, so the scores still beat the backend's copy and the next
        // check lists them again.
        if (!self || !success) return;
        SaveScoreResponse response;
        if (ScoreReply::Read(text, response, "DravikScoreSaver")) self->ScoresSavedToCloud(response);
    };
    co_await API::DravikAPI::CallGlobalLambdaProxy(url, std::move(json), std::move(onReply));
}

void DravikScoreSaver::ScoresSavedToCloud(const SaveScoreResponse& response) {
    Dravik* root = Dravik::HasInstance() ? Dravik::Instance() : nullptr;
    if (response.Scores) {
        if (root != nullptr && root->ScoreManager) root->ScoreManager->ScoreListLoaded(response.Scores);
        // Counts the scores in the reply, not those sent: 1000 bring an early check, 999 leave the
        // usual 300 s rhythm.
        if (response.Scores->size() == MAX_SCORES_TO_UPLOAD) {
            ZorvLog::Warn("DravikScoreSaver: a full page of scores came back; more remain to upload");
            Refresh();
        }
    }
    if (response.SocialMaps) {
        // Only a reply with links moves the timer on; without one, a forced upload is forced again
        // at the next check.
        DravikTimers::Rearm(EVENT_SOCIAL_MAP_UPLOAD, SOCIAL_MAP_UPLOAD_HOURS);
        if (root != nullptr && root->SocialMapManager) root->SocialMapManager->SocialMapsLoaded(response.SocialMaps);
    }
}

}  // namespace Zorv::Dravik

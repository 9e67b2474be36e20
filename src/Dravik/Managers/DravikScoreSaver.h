#pragma once
// Uploads every level on which the player's local best beats the backend's copy, with the player's changed account
// links and user-data snapshot. The first check comes 25 s after a data refresh or an account change, then one
// every 300 s for the rest of the run; a reply holding a full page of 1000 scores brings the next check 25 s
// later. Never on the Amazon Underground flavour. One upload is in flight at a time.
#include <optional>
#include <string>

#include "Dravik/Requests/SaveScoreResponse.h"
#include "engine/core/Component.h"
#include "engine/core/Steps.h"

namespace Zorv::Dravik {

class DravikScoreSaver : public engine::Component {
public:
    static constexpr float REFRESH_DELAY = 25.0f;
    static constexpr float SAVE_SCORE_REPEAT_RATE = 300.0f;
    static constexpr const char* EVENT_SOCIAL_MAP_UPLOAD = "DravikScoreSaver.EVENT_SOCIAL_MAP_UPLOAD";
    static constexpr float SOCIAL_MAP_UPLOAD_HOURS = 24.0f;
    static constexpr size_t MAX_SCORES_TO_UPLOAD = 1000;

    bool isUploading = false;
    std::optional<int> tweenId;

    /// Arms a check REFRESH_DELAY from now and keeps its id; a check already pending still runs.
    void Refresh();
    /// Arms the next check SAVE_SCORE_REPEAT_RATE from now (replacing the kept one) and uploads.
    void CheckUploadScore();
    /// The account links go up at the next upload even when unchanged.
    void IdentityChanged();
    void ScoresSavedToCloud(const SaveScoreResponse& response);

    /// Requests sent in this run (tests).
    int requestsSent = 0;

protected:
    void OnDestroy() override;

private:
    void UploadScore();
    engine::Steps Send(std::string json);
};

}  // namespace Zorv::Dravik

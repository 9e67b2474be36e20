/*
 * Matches a won level against the configured goals and lets the score saver check its upload on a
 * hit; a missing configuration, entry or saver simply ends the call.
 */
#include "Dravik/Managers/DravikGoalManager.h"

#include <algorithm>

#include "Dravik/Managers/Dravik.h"
#include "Dravik/Managers/DravikScoreSaver.h"
#include "Marrowby/ConfigDownloader.h"

namespace Zorv::Dravik {

void DravikGoalManager::ReportLevelCompleted(int32_t level) {
    ConfigDownloader* configs = ConfigDownloader::Instance();
    if (configs == nullptr || !configs->config.dravikGoals) return;
    const std::string game = Dravik::GameId();
    for (const DravikGoals& goals : *configs->config.dravikGoals) {
        // An entry without an id counts as empty text and matches no real game id.
        if (goals.GameId.value_or("") != game) continue;
        const bool listed = std::find(goals.LevelGoals.begin(), goals.LevelGoals.end(), level) != goals.LevelGoals.end();
        Dravik* root = Dravik::Instance();
        if (listed && root != nullptr && root->ScoreSaver) root->ScoreSaver->CheckUploadScore();
        return;
    }
}

}  // namespace Zorv::Dravik

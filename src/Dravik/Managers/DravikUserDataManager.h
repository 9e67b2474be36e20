#pragma once
// The player's user data as the backend last returned it: applied to the running game when it arrives (usage
// figures merged, unlocked levels raised) and compared with a fresh snapshot to decide whether one goes up with
// the next upload. It also keeps the player's user data in the maker's other games.
#include <memory>
#include <optional>
#include <vector>

#include "Dravik/DataModel/DravikUserData.h"
#include "engine/core/Component.h"

namespace Zorv::Dravik {

class DravikUserDataManager : public engine::Component {
public:
    static constexpr const char* PP_KEY_LAST_SAVED_DATA = "DravikUserDataManager.LastSavedData";
    static constexpr const char* PP_KEY_CROSS_DATA = "DravikUserDataManager.CrossData";

    std::shared_ptr<DravikUserData> lastSavedData;
    std::optional<std::vector<DravikUserData>> lastCrossData;

    /// Loads both from the store (absent when nothing is stored or it does not read).
    void Initialize();
    void LoadedMyDataFromCloud(const std::shared_ptr<DravikUserData>& myData);
    void LoadedCrossDataFromCloud(const std::vector<DravikUserData>& crossGameData);
    /// A fresh snapshot, or none when it is the one the backend last returned.
    std::shared_ptr<DravikUserData> GetUserDataToUpload() const;
};

}  // namespace Zorv::Dravik

#pragma once
// The fixed names of the tourney service: its cloud function, the resource of generated player names, the named
// timer, and the defaults of a player's flag, name and avatar.
#include <optional>
#include <string>

namespace Zorv::Dravik::API {

class TourneyConstants {
public:
    TourneyConstants() = delete;

    /// The name of the tourney cloud function.
    static constexpr const char* LAMBDA_PATH = "tourney";
    /// The packaged resource holding the PlayerNamingOptions.
    static constexpr const char* PLAYER_NAME_OPTIONS_FILE = "PlayerNamingOptions";
    static constexpr const char* TIMER_EVENT_TOURNEY = "DravikTourneyManager.TIMER_EVENT_TOURNEY";
    static constexpr const char* DEFAULT_COUNTRY_FLAG = "Country";
    static constexpr int DEFAULT_PLAYER_NAME_LENGTH = 8;
    static constexpr int DEFAULT_AVTAAR = 0;
    static constexpr int AVTAAR_COUNT = 12;

    /// The tourney service's game id: the backend game id of the transport's settings.
    static std::string GAMEID();
    /// The platform name the backend receives, while the identifiers manager runs; none otherwise.
    static std::optional<std::string> PlatformName();
};

}  // namespace Zorv::Dravik::API

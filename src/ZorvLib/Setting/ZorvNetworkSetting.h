#pragma once
// The network addresses of the foundation library, read from the settings asset "Settings/ZorvNetworkSetting.json":
//
//     { "timeServers": ["https://a.example", ...],   // sites asked in turn for the "Date" header, scheme and host
//       "geoIpUrl": "https://geo.example/json" }      // the geo-IP service, answered with one JSON object
//
// Addresses are configuration, never code. Everything is empty by default, and with nothing configured the game
// plays offline: the network clock keeps the device clock and the geo-IP reader never asks.
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

class ZorvNetworkSetting {
public:
    static constexpr const char* ASSET = "ZorvNetworkSetting";
    /// Longest address accepted.
    static constexpr size_t MAX_URL_LENGTH = 2048;
    /// Most time sites kept.
    static constexpr size_t MAX_TIME_SERVERS = 16;

    /// Time sites in the order they are asked; empty entries dropped.
    std::vector<std::string> timeServers;
    /// Empty when none is configured.
    std::string geoIpUrl;

    /// Reads the asset. A missing asset gives the empty setting; an entry that is not an http(s) address (or too
    /// long, or of another type) is left out with an error line.
    static ZorvNetworkSetting Load();
    /// Whether `url` is an absolute http or https address with a host, within MAX_URL_LENGTH.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace Zorv

#pragma once
// A game of the publisher that the remote configuration lists for cross-promotion, as the configuration carries it
// (the catalogue fills `status` and turns the picture paths into full addresses).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvRecord.h"

namespace Zorv {

struct PromoApp {
    enum class Status { NONE = 0, NOT_INSTALLED = 1, INSTALLED = 2 };

    std::optional<std::string> name;
    std::optional<std::string> description;
    std::optional<std::string> package;
    std::optional<std::string> iosId;
    std::optional<std::string> amazonPackage;
    std::optional<std::string> iosUrl;
    std::vector<std::string> iconUrls;
    std::vector<std::string> interstitialUrls;
    int32_t rankOrder = 0;
    int32_t weightage = 0;
    Status status = Status::NONE;

    PromoApp() = default;
    /// The promotable copy: every member but the pictures and `status` (which stays NONE), and each picture path
    /// of `copy` as `baseUrl` followed by the path, in order (the base ends with "/").
    PromoApp(const PromoApp& copy, const std::string& baseUrl);
    PromoApp(const PromoApp&) = default;
    PromoApp& operator=(const PromoApp&) = default;

    /// The record as compact JSON.
    std::string ToString() const;
};
ZORV_ENUM(PromoApp::Status, NONE, NOT_INSTALLED, INSTALLED)
ZORV_RECORD(PromoApp, name, description, package, iosId, amazonPackage, iosUrl, iconUrls, interstitialUrls, rankOrder,
            weightage, status)

}  // namespace Zorv

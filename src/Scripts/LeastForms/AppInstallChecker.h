#pragma once
// Least form of the cross-promotion view counts until the cross-promotion is built: it loads the stored counts;
// nothing is promoted, counted or stored yet.
#include <map>
#include <optional>
#include <string>

#include "ZorvLib/Core/ZorvSingleton.h"

class AppInstallChecker : public Zorv::ZorvSingleton<AppInstallChecker> {
public:
    /// Protected-store key of the view counts (JSON object: picture URL -> count).
    static constexpr const char* PP_KEY = "AppInstallChecker.ViewCount";

    AppInstallChecker() = default;

    void Init() override;
    /// Loads the counts; nothing stored or unreadable gives an empty table.
    void Initialize();

    /// The app to promote: none, as nothing is promoted yet.
    std::optional<std::string> GetAppToPromote() const { return std::nullopt; }

    std::map<std::string, int> viewCount;
};

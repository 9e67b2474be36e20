#pragma once
// Least form of the app-version check until the analytics subsystem is built: it restores the stored version record
// and runs its resume hook, which cannot fetch the version table yet; no update is ever announced.
#include <nlohmann/json.hpp>

#include "ZorvLib/Core/ZorvSingleton.h"

class AppVersionReader : public Zorv::ZorvSingleton<AppVersionReader> {
public:
    /// Protected-store key of the last version record.
    static constexpr const char* PP_KEY_APP_VERSION_CSV = "AppVersionReader.AppVersionKey";

    AppVersionReader() = default;

    void Init() override;
    /// Applies the stored record when there is one, then the resume hook.
    void Initialize();
    /// The 12-hour check of the full form; there is no download yet.
    void RefreshPause() override;

    /// The stored record as read (null when none or unreadable).
    nlohmann::json updateInfo;
    /// Resume checks that found nothing to fetch from.
    int checksSkipped = 0;
};

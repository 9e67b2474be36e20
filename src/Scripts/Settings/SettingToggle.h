#pragma once
// The settings panel: toggles for music, sound, screen recording and notifications that write straight into the
// player's settings record and take effect at once, the app's version, the privacy-policy page and an exit button
// that asks before quitting. Each time the panel is enabled (and when it starts) the toggles show the record as it
// stands, without raising their change events, so opening the panel changes no setting and starts no music.
#include <functional>
#include <optional>
#include <string>

#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

class ZorvDialogUI;

class SettingToggle : public engine::Component {
public:
    /// The page under the web site's address.
    static constexpr const char* PRIVACY_POLICY_PAGE = "/privacy-policy.html";
    /// The settings asset that names the web site: { "webSiteBase": "https://..." }.
    static constexpr const char* WEB_SITE_SETTING = "WebSiteSetting";
    static constexpr const char* PRODUCT_NAME = "Plinkory";

    engine::Ref<engine::Toggle> MusicToggle;
    engine::Ref<engine::Toggle> SoundToggle;
    /// Absent on some panels.
    engine::Ref<engine::Toggle> RecordingToggle;
    engine::Ref<engine::Toggle> NotificationToggle;
    engine::Ref<ZorvText> VersionText;
    engine::Ref<engine::GameObject> ExitButton;
    /// The exit question while it is open.
    engine::Ref<ZorvDialogUI> myDialog;

    /// The version string (replaceable, e.g. by tests); unlinked, the build's own version.
    static inline std::function<std::string()> appVersion;
    /// The version this build was made as.
    static std::string BuildVersion();
    /// Opens an address in the system browser (replaceable, e.g. by tests).
    static inline std::function<void(const std::string&)> openUrl;
    /// Quits the app (replaceable, e.g. by tests).
    static inline std::function<void()> quitApplication;

    /// The privacy-policy address: the configured web site followed by PRIVACY_POLICY_PAGE; none when no valid
    /// address is configured.
    static std::optional<std::string> PRIVACY_POLICY();

    void SetMusicEnable(bool enable);
    void SetSoundEnable(bool enable);
    void SetNotificationEnable(bool enable);
    void SetRecordingEnable(bool enable);
    /// Opens the exit question, or answers an open one with No.
    void Exit();
    void OnPrivacyPolicy();
    /// Shows the record on the toggles (and the version outside the game scene).
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }

private:
    void OnExitClosed(const std::string& pressed);
};

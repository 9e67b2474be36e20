/*
 * Connects the settings panel's controls to the stored user settings and handles its exit and
 * privacy buttons. Refresh copies the record into the toggles, and the setters write the other way
 * and tell the music or notification service where one is concerned. Exit opens a yes/no dialog
 * and keeps a reference to it, so a second call answers the open dialog instead of stacking
 * another. Quitting and opening a page go through a replaceable hook first, then the engine or
 * SDL.
 */
#include "Scripts/Settings/SettingToggle.h"

#include <SDL2/SDL.h>

#include "BuildVersion.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/Music/BgMusicManager.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/Singletons/Constants.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Setting/ZorvNetworkSetting.h"
#include "engine/app/App.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

namespace {

using Row = Localization::rowIds;

// Null until a user setting exists. Callers test for it and then skip reading or storing the
// value.
Zorv::ZorvSetting::UserSetting* Record() {
    return Zorv::ZorvSetting::HasUserSetting() ? Zorv::ZorvSetting::Instance()->userSetting() : nullptr;
}

}  // namespace

std::optional<std::string> SettingToggle::PRIVACY_POLICY() {
    // An unconfigured web site is the usual case, not a missing file to warn about.
    if (!engine::Resources::ResolvePath(std::string("Settings/") + WEB_SITE_SETTING, {".json"})) return std::nullopt;
    // Each step that fails, whether loading, shape or type, ends in no address. The string check
    // comes before the read because the JSON library throws on a type mismatch.
    std::optional<nlohmann::json> setting = engine::Resources::LoadSettings(WEB_SITE_SETTING);
    if (!setting || !setting->is_object()) return std::nullopt;
    auto it = setting->find("webSiteBase");
    if (it == setting->end() || !it->is_string()) return std::nullopt;
    // Trailing slashes are dropped, however many there are, so the page path is joined to the same
    // base either way.
    std::string base = it->get<std::string>();
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!Zorv::ZorvNetworkSetting::IsWebAddress(base)) {
        ZorvLog::Warn("SettingToggle: the configured web site is not a web address; no privacy page");
        return std::nullopt;
    }
    return base + PRIVACY_POLICY_PAGE;
}

void SettingToggle::Refresh() {
    // The toggles are set without notifying, so showing the stored values does not run the change
    // handlers and write them back.
    if (Zorv::ZorvSetting::UserSetting* setting = Record()) {
        if (MusicToggle) MusicToggle->SetIsOnWithoutNotify(setting->musicOn);
        if (SoundToggle) SoundToggle->SetIsOnWithoutNotify(setting->soundOn);
        if (RecordingToggle) RecordingToggle->SetIsOnWithoutNotify(setting->recordingOn);
        if (NotificationToggle) NotificationToggle->SetIsOnWithoutNotify(setting->notificationOn);
    }
    // The version line is filled only outside a game level. A set appVersion hook takes the place
    // of the built-in version.
    if (!Zorv::Constants::Levels::IsGame() && VersionText) {
        VersionText->Set(TextStrings::Get(Row::ID_VERSION) + " " + (appVersion ? appVersion() : BuildVersion()));
    }
}

std::string SettingToggle::BuildVersion() { return PLINKORY_VERSION; }

void SettingToggle::SetMusicEnable(bool enable) {
    if (Zorv::ZorvSetting::UserSetting* setting = Record()) setting->musicOn = enable;
    // Runs even without a settings record, so the music follows the toggle although nothing was
    // stored.
    if (BgMusicManager::HasInstance()) BgMusicManager::Instance()->MusicSettingChanged(enable);
}

void SettingToggle::SetSoundEnable(bool enable) {
    if (Zorv::ZorvSetting::UserSetting* setting = Record()) setting->soundOn = enable;
}

void SettingToggle::SetNotificationEnable(bool enable) {
    if (Zorv::ZorvSetting::UserSetting* setting = Record()) setting->notificationOn = enable;
    // Called after the record is written, so the service starts over with the new choice already
    // in place.
    if (auto* notifications = Zorv::LocalNotifications::Instance()) notifications->Initialize();
}

void SettingToggle::SetRecordingEnable(bool enable) {
    if (Zorv::ZorvSetting::UserSetting* setting = Record()) setting->recordingOn = enable;
}

void SettingToggle::Exit() {
    if (myDialog) {
        // A dialog still playing its close animation takes no answer.
        if (myDialog->isClosing()) return;
        // The member is cleared before the answer is sent, so the dialog no longer counts as open
        // while its closing runs. The local pointer is kept for the call.
        ZorvDialogUI* open = myDialog.get();
        myDialog.reset();
        open->ButtonClicked(TextStrings::Get(Row::ID_NO));
        return;
    }
    ZorvDialog* dialogs = ZorvDialog::Instance();
    if (dialogs == nullptr) return;
    const engine::SpritePtr warning = engine::SpriteLibrary::Load(
        SpriteLoader::HasInstance() ? SpriteLoader::Instance()->others.warningIcon.name : std::string("Icons/Warning"));
    ZorvDialogUI* dialog = dialogs->Show(TextStrings::Get(Row::ID_EXIT_DIALOG), PRODUCT_NAME,
                                         {TextStrings::Get(Row::ID_YES), TextStrings::Get(Row::ID_NO)}, true, warning,
                                         nullptr, true);
    if (dialog == nullptr) return;
    myDialog = dialog;
    // The dialog may close after this panel is gone; the callback checks the reference before
    // using it.
    engine::Ref<SettingToggle> self = this;
    dialog->SubscribeClosed(this, [self](const std::string& pressed) {
        if (self) self->OnExitClosed(pressed);
    });
}

void SettingToggle::OnExitClosed(const std::string& pressed) {
    myDialog.reset();
    // The answer arrives as the button's caption, so it is compared with the same localized rows
    // the dialog was built from. A caption changed in one place must be changed in the other.
    if (pressed == TextStrings::Get(Row::ID_YES)) {
        ZorvLog::Info("Quitting Application");
        // A set hook replaces the engine's quit entirely; without a hook or a current app nothing
        // happens.
        if (quitApplication) {
            quitApplication();
        } else if (engine::App* app = engine::App::Current()) {
            app->RequestQuit();
        }
    } else if (pressed == TextStrings::Get(Row::ID_NO)) {
        ZorvLog::Info("No button clicked. Closing popup.");
    } else {
        ZorvLog::Info("Quit Game: Closed with button Text = " + pressed);
    }
}

void SettingToggle::OnPrivacyPolicy() {
    const std::optional<std::string> page = PRIVACY_POLICY();
    if (!page) {
        ZorvLog::Warn("SettingToggle: no web site is configured; the privacy page cannot be opened");
        return;
    }
    // With a hook set, SDL is not called and its error is not logged.
    if (openUrl) {
        openUrl(*page);
        return;
    }
    // SDL_OpenURL returns 0 on success. That means the request was handed to the system, not that
    // the page has loaded.
    if (SDL_OpenURL(page->c_str()) != 0) ZorvLog::Warn(std::string("SettingToggle: cannot open the page: ") + SDL_GetError());
}

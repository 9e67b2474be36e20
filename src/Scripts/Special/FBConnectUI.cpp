/*
 * Runs the sign-in panel for Facebook, Google and Apple, and the dialogs that wipe this device's
 * game data. A button starts a login or logs out; when a login completes, its manager's event
 * leads to Check, which reads all three logins again, lets Google win over Facebook, refreshes the
 * buttons and closes the panel. The three LoggedIn flags are set to true only by Check and cleared
 * on logout, and while one is set Update refreshes the buttons each frame.
 */
#include "Scripts/Special/FBConnectUI.h"

#include "Dravik/Managers/DravikLogin.h"
#include "Marrowby/LoginManager.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Scripts/HelperClass/AppleSignInManager.h"
#include "Scripts/ItemManager.h"
#include "ZorvLib/Core/DownloadImage.h"
#include "ZorvLib/Core/LocalAnalytics.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/Localization/TextStrings.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "ZorvLib/Setting/ZorvLibSetting.h"
#include "ZorvSocial/Core/FacebookManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "ZorvSocial/DravikLb/DravikLBCanvas.h"
#include "engine/app/App.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/device/Device.h"

using rowIds = Localization::rowIds;
using Zorv::Dravik::DravikLogin;
using Zorv::Dravik::MyLoginProvider;

namespace {

// The scene references are optional: this helper and SetLabel skip those that are not set.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetLabel(const engine::Ref<ZorvText>& label, const std::string& text) {
    if (label) label->Set(text);
}

bool FacebookValid() { return FacebookManager::HasInstance() && FacebookManager::Instance()->IsValidLogin(); }

}  // namespace

bool FBConnectUI::OnIphone() {
    return platform::Device::Current().Platform() == platform::RuntimePlatform::IPhonePlayer;
}

// Either source is enough: an Apple login known to DravikLogin, or a user id held by the sign-in
// manager, which also covers a login made without the backend.
bool FBConnectUI::AppleLoginHeld() {
    if (DravikLogin::HasInstance() && DravikLogin::Instance()->HasAuth(MyLoginProvider::APPLE)) return true;
    return AppleSignInManager::HasInstance() && AppleSignInManager::Instance()->HasUserId();
}

bool FBConnectUI::AnyLoginValid() { return FacebookValid() || LoginManager::IsValidGoogleLogin() || AppleLoginHeld(); }

void FBConnectUI::Awake() {
    ZorvSingletonSafe<FBConnectUI>::Awake();
    if (planeTweener) planeTweener->gameObject()->SetActive(false);
    // These listeners last from Awake to OnDestroy, so a login that completes while the panel is
    // hidden is still noticed.
    FacebookManager::OnLogin.Add(this, [this] { Check(); });
    // Each login closes the panel when it completes, whether or not the backend identity follows (offline, or
    // with no backend configured, it never does).
    AppleSignInManager::OnLogin.Add(this, [this] { Check(); });
    Zorv::ZorvGameServiceManager::OnPlayerConnected.Add(this, [this] { Check(); });
}

void FBConnectUI::OnDestroy() {
    FacebookManager::OnLogin.Remove(this);
    AppleSignInManager::OnLogin.Remove(this);
    Zorv::ZorvGameServiceManager::OnPlayerConnected.Remove(this);
    // Added in OnEnable but removed only here, as the component has no OnDisable step.
    DravikLogin::OnDravikLogin.Remove(this);
    DravikLogin::OnDravikLogout.Remove(this);
    ZorvSingletonSafe<FBConnectUI>::OnDestroy();
}

void FBConnectUI::OnEnable() {
    UpdateUI();
    SetLabel(coinText, TextStrings::GetFmt(rowIds::ID_FBCONNECT_COIN, REWARD_COINS));
    SetLabel(lifeText, TextStrings::GetFmt(rowIds::ID_FBCONNECT_LIFE, REWARD_LIFE_CAP));
    SetLabel(backText, TextStrings::Get(rowIds::ID_FBCONNECT_BACKUP));
    SetLabel(friendText, TextStrings::Get(rowIds::ID_FBCONNECT_FRIENDS));
    if (currentLifeTxt) currentLifeTxt->SetText(std::to_string(ItemManager::CapOfLife));
    if (incByTxt) incByTxt->SetText("+" + std::to_string(REWARD_LIFE_CAP));
    // A login goes through Check and so closes the panel. A logout only refreshes it, because
    // Check would close the panel if another login were still held.
    DravikLogin::OnDravikLogin.Add(this, [this] {
        UpdateUI();
        Check();
    });
    DravikLogin::OnDravikLogout.Add(this, [this] { UpdateUI(); });
}

void FBConnectUI::Update() {
    if (googleLoggedIn || facebookLoggedIn || appleLoggedIn) UpdateUI();
}

void FBConnectUI::Show() {
    if (!planeTweener) return;
    // The panel's host stays enabled while the panel comes and goes: what enabling does is done at each showing.
    OnEnable();
    SlideIn(planeTweener.get());
}

void FBConnectUI::Close() { SlideOut(planeTweener.get()); }

// On iPhone only the labels change. Elsewhere the Apple and delete-data buttons are hidden, and a
// held login leaves just its own button, which then serves to sign out. With Google held, for
// example, fbButton goes off and googleLoginBtn stays on with the sign-out text; with neither
// held, both are offered.
void FBConnectUI::UpdateUI() {
    const bool facebook = FacebookValid();
    const bool google = LoginManager::IsValidGoogleLogin();
    if (OnIphone()) {
        // The scene's layout stands on iPhone; the labels say what each button will do.
        const bool apple = AppleLoginHeld();
        SetLabel(appleSignText, TextStrings::Get(apple ? rowIds::ID_APPLE_SIGN_OUT_TEXT : rowIds::ID_APPLE_SIGN_IN_TEXT));
        SetLabel(fbSignText, TextStrings::Get(facebook ? rowIds::ID_FACEBOOK_SIGN_OUT_TEXT : rowIds::ID_SIGN_IN_FACEBOOK));
        SetLabel(googleSignText,
                 TextStrings::Get(google ? rowIds::ID_GOOGLE_SIGN_OUT_TEXT : rowIds::ID_GOOGLE_SIGN_IN_TEXT));
        return;
    }
    SetActive(deleteDataBtn, false);
    SetActive(appleButton, false);
    if (google) {
        if (fbButton && FacebookManager::HasInstance()) FacebookManager::Instance()->Logout();
        SetActive(fbButton, false);
        SetActive(googleLoginBtn, true);
    }
    // Asked again instead of using the value read at the top, because the Google branch may just
    // have logged Facebook out. If Facebook is still valid here, its button is the one that stays.
    if (FacebookValid()) {
        SetActive(fbButton, true);
        SetActive(googleLoginBtn, false);
    }
    if (!google && !FacebookValid()) {
        SetActive(fbButton, true);
        SetActive(googleLoginBtn, true);
    }
    SetLabel(fbSignText, TextStrings::Get(FacebookValid() ? rowIds::ID_FACEBOOK_SIGN_OUT_TEXT
                                                          : rowIds::ID_SIGN_IN_FACEBOOK));
    SetLabel(googleSignText, TextStrings::Get(google ? rowIds::ID_GOOGLE_SIGN_OUT_TEXT : rowIds::ID_GOOGLE_SIGN_IN_TEXT));
    SetLabel(appleSignText, "");
    // Must come last, since the branches above may have switched the Google button on.
    if (Zorv::ZorvLibSetting::IsAmazon()) SetActive(googleLoginBtn, false);
}

// The common end of the login events. It only reads the state the managers hold, so it does not
// matter which event called it or how often.
void FBConnectUI::Check() {
    if (IsDestroyRequested()) return;
    facebookLoggedIn = FacebookValid();
    googleLoggedIn = LoginManager::IsValidGoogleLogin();
    appleLoggedIn = AppleLoginHeld();
    // Facebook and Google may not be held together, and Google stays. The flag is cleared by hand
    // because it was read before the logout. An Apple login is not part of this rule and may stand
    // beside either.
    if (facebookLoggedIn && googleLoggedIn) {
        FacebookManager::Instance()->Logout();
        facebookLoggedIn = false;
        ZorvLog::Warn("Logged out of Facebook due to active Google login.");
    }
    UpdateUI();
    // Comes after UpdateUI, so the buttons already show the new state while the panel slides out.
    if (googleLoggedIn || facebookLoggedIn || appleLoggedIn) Close();
}

// Works as a switch. Login only starts the process, and the flag is set later by Check when
// OnLogin arrives; logging out clears it at once. The click sound belongs to the login path alone.
void FBConnectUI::FbLogin() {
    FacebookManager* facebook = FacebookManager::Instance();
    if (!facebook->IsLoggedIn()) {
        if (BaseManager* sfx = BaseManager::GetInstance(); sfx != nullptr && sfx->sfxButton) {
            sfx->CreatePlayAudioObject(sfx->sfxButton, BUTTON_SOUND_VOLUME);
        }
        facebook->Login();
        return;
    }
    facebook->Logout();
    facebookLoggedIn = false;
}

// The same switch for Google: connecting leaves googleLoggedIn untouched until Check reads the
// result.
void FBConnectUI::GoogleLogin() {
    if (!LoginManager::IsConnected()) {
        LoginManager::Instance()->Connect();
        return;
    }
    ZorvLog::Warn("Player signed out succeesfully!");
    LoginManager::Instance()->Disconnect();
    googleLoggedIn = false;
}

void FBConnectUI::OnAppleClick() {
    // Tests the same condition that chooses the label in UpdateUI, so the button does what its
    // text says.
    if (!AppleLoginHeld()) {
        AppleSignInManager::Instance()->Login();
        return;
    }
    AppleSignInManager::Instance()->Logout();
    appleLoggedIn = false;
    // Refreshed here so that the label turns back to the sign-in text without waiting for an
    // event.
    UpdateUI();
}

void FBConnectUI::OnDeleteDataClick() { SetActive(DeleteDataPopup, true); }
void FBConnectUI::CloseDeleteDataPrompt() { SetActive(DeleteDataPopup, false); }

void FBConnectUI::OnDataDeleteTogglePressed() {
    // Both boxes must be ticked. A toggle that is not set in the scene counts as unticked, so the
    // button then stays disabled.
    if (iAgreeBtn) iAgreeBtn->SetInteractable(cond1 && cond2 && cond1->isOn() && cond2->isOn());
}

void FBConnectUI::OnIAgreeClick() {
    // The boxes are tested again here, so the confirmation opens only with both ticked even if the
    // button was left enabled; otherwise a toast names the conditions.
    if (cond1 && cond2 && cond1->isOn() && cond2->isOn()) {
        SetActive(confirmPopup, true);
        return;
    }
    if (ZorvToast::HasInstance()) ZorvToast::Instance()->Show(TextStrings::Get(rowIds::ID_DEL_CONDITIONS), TOAST_SECONDS);
}

void FBConnectUI::OnDeclineClick() { SetActive(confirmPopup, false); }

// The order matters. The logouts come first, while the managers still have their state; then the
// store is emptied, the values held in memory are reset, and the result is saved. The commit that
// shuts the store has to follow Save, or the wipe itself would not be written.
void FBConnectUI::OnAppleDeleteAccount() {
    DravikLogin::Instance()->LogoutAll();
    if (FacebookManager::Instance()->IsLoggedIn()) FacebookManager::Instance()->Logout();
    if (AppleLoginHeld()) AppleSignInManager::Instance()->Logout();
    SetActive(DeleteDataPopup, false);
    SetActive(confirmPopup, false);
    ZorvLog::Info("Deleting this device's game data");
    engine::PlayerPrefs::DeleteAll();
    ItemManager::Instance()->ResetGems();
    if (DravikLBCanvas::HasInstance()) DravikLBCanvas::Instance()->ResetImage();
    Zorv::DownloadImage::Instance()->Clear();
    Zorv::LocalAnalytics::Instance()->ResetFreshUser();
    engine::PlayerPrefs::Save();
    // Every manager still holds the wiped progress in memory and would write it back at the next pause or at quit;
    // the store takes nothing more this session, so the next start is the fresh one the player asked for.
    engine::PlayerPrefs::BeginCommit();
    // The player is led to quit, because nothing done after this point in the session would be
    // stored.
    SetActive(quitGamePopup, true);
}

void FBConnectUI::QuitGame() {
    ZorvLog::Info("Quitting Application");
    if (engine::App* app = engine::App::Current()) app->RequestQuit();
}

#pragma once
// The sign-in panel: the three logins (the social network, the game service, and the platform sign-in on iPhone),
// the one-time connection reward it advertises, and on iPhone the account-data deletion. It closes itself as soon
// as any login is valid; with both the social-network and the game-service login valid, the game service wins and
// the social network is logged out. A Sign in with Apple login counts as soon as the platform signed the player in,
// not only once the backend identity holds it: otherwise the Apple button could never sign out nor the panel close.
//
// The deletion wipes what this device holds (every stored key, the downloaded pictures, the player's photo) after
// two consents and a confirmation, then asks the player to quit; what the backend keeps is deleted through the
// support mail, and the panel's texts say no more than that.
#include "Scripts/Home/PopupScreen.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class FBConnectUI : public PopupScreen<Zorv::ZorvSingletonSafe<FBConnectUI>> {
public:
    /// The one-time connection reward the panel advertises (the login reporter pays it).
    static constexpr int REWARD_COINS = 25;
    static constexpr int REWARD_LIFE_CAP = 1;
    static constexpr float TOAST_SECONDS = 4.0f;
    static constexpr float BUTTON_SOUND_VOLUME = 0.5f;

    // Scene references.
    engine::Ref<engine::GameObject> appleButton;
    engine::Ref<engine::GameObject> fbButton;
    engine::Ref<engine::GameObject> googleLoginBtn;
    engine::Ref<engine::GameObject> deleteDataBtn;
    engine::Ref<engine::GameObject> DeleteDataPopup;
    engine::Ref<engine::GameObject> quitGamePopup;
    engine::Ref<PlaneTweener> planeTweener;
    engine::Ref<ZorvText> appleSignText;
    engine::Ref<ZorvText> fbSignText;
    engine::Ref<ZorvText> googleSignText;
    engine::Ref<ZorvText> coinText;
    engine::Ref<ZorvText> lifeText;
    engine::Ref<ZorvText> backText;
    engine::Ref<ZorvText> friendText;
    engine::Ref<engine::Toggle> cond1;
    engine::Ref<engine::Toggle> cond2;
    engine::Ref<engine::Button> iAgreeBtn;
    engine::Ref<engine::GameObject> confirmPopup;
    engine::Ref<engine::Text> currentLifeTxt;
    engine::Ref<engine::Text> incByTxt;

    bool googleLoggedIn = false;
    bool facebookLoggedIn = false;
    bool appleLoggedIn = false;

    void Show();
    void Close();
    void UpdateUI();
    /// Reads the three logins afresh; closes the panel when any is valid.
    void Check();
    void FbLogin();
    void GoogleLogin();
    void OnAppleClick();
    void OnDeleteDataClick();
    void CloseDeleteDataPrompt();
    void OnDataDeleteTogglePressed();
    void OnIAgreeClick();
    void OnDeclineClick();
    /// The wipe of this device's data, then the quit prompt.
    void OnAppleDeleteAccount();
    void QuitGame();

    /// Any of the three logins is valid: the social network's, the game service's, or the platform sign-in.
    static bool AnyLoginValid();
    /// The platform sign-in counts as a login: held by the backend identity, or signed in during this run.
    static bool AppleLoginHeld();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    static bool OnIphone();
};

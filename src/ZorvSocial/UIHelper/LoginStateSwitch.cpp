/*
 * Polls the login state and touches the two objects only when it differs from the state applied
 * last.
 */
#include "ZorvSocial/UIHelper/LoginStateSwitch.h"

#include "Scripts/Special/FBConnectUI.h"

void LoginStateSwitch::OnEnable() {
    // With no state remembered, the next Refresh sets both objects even if the login has not
    // changed.
    applied.reset();
    Refresh();
}

void LoginStateSwitch::Update() { Refresh(); }

void LoginStateSwitch::Refresh() {
    const bool in = FBConnectUI::AnyLoginValid();
    if (applied == in) return;
    applied = in;
    if (loggedOut) loggedOut->SetActive(!in);
    if (loggedIn) loggedIn->SetActive(in);
}

#pragma once
// The sign-in panel as the home scene builds it: what connecting brings, the three login buttons, and the
// account-data deletion with its two consents, its confirmation and the quit prompt. The home screen's connect button
// opens it. Laid out for the toolkit's 1080 x 1920 reference canvas.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class FBConnectUI;

class SignInScreen {
public:
    SignInScreen() = delete;

    /// The sign-in panel, hidden until shown.
    static FBConnectUI* BuildPanel(engine::Transform* parent);
};

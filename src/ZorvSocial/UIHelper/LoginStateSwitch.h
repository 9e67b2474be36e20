#pragma once
// Shows one of two objects by the login state: `loggedOut` while no login of the sign-in panel is valid (the
// social network, the game service, the platform sign-in), `loggedIn` once any is. Several of those sessions tell
// their end before it has happened, so the state is read every frame rather than from their events.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LoginStateSwitch : public engine::Component {
public:
    engine::Ref<engine::GameObject> loggedOut;
    engine::Ref<engine::GameObject> loggedIn;

    /// Applies the current state at once.
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::optional<bool> applied;
};

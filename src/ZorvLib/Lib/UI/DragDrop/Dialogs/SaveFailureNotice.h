#pragma once
// Tells the player, once a session, in the game's own message dialog, that the progress cannot be saved (a full or
// read-only storage). The game keeps playing and the settings store keeps retrying; nothing else changes. Sits on the
// object of ZorvDialog, which every screen has.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class SaveFailureNotice : public engine::Component {
public:
    /// Session-map key that remembers the notice was shown.
    static constexpr const char* SHOWN_KEY = "SaveFailureNotice.Shown";
    /// How often the settings store is asked whether its saves fail, seconds of real time: they fail outside the
    /// game (a full or read-only storage), and a notice half a second late is as good.
    static constexpr double CHECK_PERIOD = 0.5;

    /// The message in the language with this code (one of the text table's 16); English for any other.
    static std::string Message(std::string_view languageCode);

protected:
    void Update() override;
};

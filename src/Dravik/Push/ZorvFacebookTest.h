#pragma once
// A tester's component: placed in a scene, it turns the game's log up to its debug detail when it starts.
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Component.h"

class ZorvFacebookTest : public engine::Component {
protected:
    void Start() override { ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::DEBUG); }
};

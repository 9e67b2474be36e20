#pragma once
// A scene's own log level: placed in a scene, it overrides the level the launch set, from its first frame on,
// until something sets the level again. Handy for turning one noisy scene up to debug while chasing a fault.
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Component.h"

class ZorvLoggingLevel : public engine::Component {
public:
    /// The level this scene logs at.
    ZorvLog::LoggingLevel level = ZorvLog::LoggingLevel::INFO;

protected:
    void Start() override;
};

/*
 * Creates the two objects the program starts with, first the loading overlay and then the Loader
 * that carries out the launch. The Loader's log level is derived from the engine log's current
 * minimum, so that minimum must be set before Build runs.
 */
#include "Scenes/BootScene.h"

#include "Scenes/LoadingScreen.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Starter/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// The bar fills by itself over this long; the launch takes about two seconds.
constexpr float OVERLAY_FILL_SECONDS = 3.0f;

// Pairs the levels by name. A value outside the listed ones falls through to the last return and
// gives INFO.
ZorvLog::LoggingLevel LevelOfEngineLog() {
    switch (engine::Log::MinLevel()) {
        case engine::LogLevel::Debug: return ZorvLog::LoggingLevel::DEBUG;
        case engine::LogLevel::Info: return ZorvLog::LoggingLevel::INFO;
        case engine::LogLevel::Warning: return ZorvLog::LoggingLevel::WARNING;
        case engine::LogLevel::Error: return ZorvLog::LoggingLevel::ERROR;
        case engine::LogLevel::Exception: return ZorvLog::LoggingLevel::EXCEPTION;
        case engine::LogLevel::None: return ZorvLog::LoggingLevel::NONE;
    }
    return ZorvLog::LoggingLevel::INFO;
}

}  // namespace

void BootScene::Build() {
    engine::GameObject* overlay = engine::GameObject::Create("LoadingScreen");
    overlay->AddComponent<LoadingScreen>()->fillSeconds = OVERLAY_FILL_SECONDS;
    // Keeps the overlay alive when the next scene replaces this one.
    engine::Object::DontDestroyOnLoad(overlay);

    engine::GameObject* launch = engine::GameObject::Create("Loader");
    launch->AddComponent<Loader>()->logging = LevelOfEngineLog();
}

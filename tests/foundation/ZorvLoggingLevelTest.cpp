// A scene's ZorvLoggingLevel overrides the launch's level from its first frame on.
#include <gtest/gtest.h>

#include "HostedTest.h"
#include "ZorvLib/Core/ZorvLoggingLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

class ZorvLoggingLevelTest : public foundation_test::HostedTest {
protected:
    // The level is assigned after AddComponent has returned. That is early enough because the
    // component takes its value at the first frame and not while it is being added.
    ZorvLoggingLevel* Place(ZorvLog::LoggingLevel level) {
        auto* component = engine::GameObject::Create("LogLevel")->AddComponent<ZorvLoggingLevel>();
        component->level = level;
        return component;
    }
};

TEST_F(ZorvLoggingLevelTest, TheSceneLevelHoldsFromTheFirstFrameUntilSomethingSetsItAgain) {
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::INFO);
    Place(ZorvLog::LoggingLevel::ERROR);
    EXPECT_EQ(ZorvLog::loggingLevel, ZorvLog::LEVEL_INFO) << "the scene's value is not taken before its first frame";

    // The first frame applies the scene's level. At ERROR a warning is dropped before it reaches
    // the engine log, while an error still passes.
    host.Step();
    EXPECT_EQ(ZorvLog::loggingLevel, ZorvLog::LEVEL_ERROR);
    ZorvLog::Warn("hidden warning");
    ZorvLog::Error("shown error");
    EXPECT_EQ(Count(engine::LogLevel::Warning, "hidden warning"), 0);
    EXPECT_EQ(Count(engine::LogLevel::Error, "shown error"), 1);

    // Only the first frame: a later setting is not undone by the component.
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::WARNING);
    host.Step(3);
    EXPECT_EQ(ZorvLog::loggingLevel, ZorvLog::LEVEL_WARNING);
}

TEST_F(ZorvLoggingLevelTest, ADebugSceneIsHeardEvenWhenTheEngineLogWasAtInfo) {
    ZorvLog::SetLoggingLevel(ZorvLog::LoggingLevel::INFO);
    // A debug line has two thresholds to pass, ZorvLog's own and the engine log's. Lowering only
    // the first would leave the count at 0, so the component's level has to reach the engine log
    // too.
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    Place(ZorvLog::LoggingLevel::DEBUG);
    host.Step();
    ZorvLog::Dbg("scene debug line");
    EXPECT_EQ(Count(engine::LogLevel::Debug, "scene debug line"), 1);
}

}  // namespace

// The time-stop component pops only the stop it pushed.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/Helper/StopTime.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"

namespace {

using ui_test::UiTest;

// Checks that StopTime pushes a stop when its object becomes active and gives back exactly that
// one, whether by switching off or by an early ResumeTime. Time scales are read straight after
// each call, with no frame stepped in between.
TEST_F(UiTest, ShowingStopsTimeAndHidingRestoresTheScaleInForceBefore) {
    engine::Time::SetTimeScale(0.75f);
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<StopTime>();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(popup->holdsStop());
    popup->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f);
    popup->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(UiTest, AnEarlyResumeFollowedByTheSwitchOffStartsTimeOnlyOnce) {
    Zorv::TimeScalor::Instance()->StopTime();  // a paused game beneath
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<StopTime>();
    popup->ResumeTime();
    // The repeated call and the later switch-off must find nothing left to give back; one more pop
    // would release the outer pause.
    popup->ResumeTime();
    EXPECT_FALSE(popup->holdsStop());
    popup->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the game beneath stays paused";
    Zorv::TimeScalor::Instance()->StartTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(UiTest, SwitchingOffAfterTheTimeScalerIsGoneDoesNothing) {
    auto* popup = engine::GameObject::Create("Popup")->AddComponent<StopTime>();
    // Removes the scaler at once, so the switch-off below already runs without one.
    engine::Object::DestroyImmediate(Zorv::TimeScalor::Instance()->gameObject());
    ASSERT_FALSE(Zorv::TimeScalor::HasInstance());
    popup->gameObject()->SetActive(false);
    EXPECT_FALSE(Zorv::TimeScalor::HasInstance()) << "no scaler is made on the way out";
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace

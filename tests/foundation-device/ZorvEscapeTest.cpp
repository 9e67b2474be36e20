// The back-key stack: only the top handler receives the key, a held key repeats every 0.6 s of real time, and a
// disable ends after 10 s of game time (waiting while game time stands still).
#include <gtest/gtest.h>

#include <vector>

#include "DeviceTestSupport.h"
#include "ZorvLib/Core/DisableZorvEscape.h"
#include "ZorvLib/Core/ZorvBackKey.h"
#include "ZorvLib/Core/ZorvEscape.h"
#include "ZorvLib/Core/ZorvLock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Host.h"

namespace {

using Zorv::ZorvEscape;

// A handler that stacks itself while enabled and notes the real time of every delivery.
class EscapeProbe : public engine::Component, public Zorv::IEscape {
public:
    std::vector<float> deliveries;
    // Real time, not game time, because the repeat gap is measured in real time and one test stops
    // the game clock while the key is held.
    void Escaped() override { deliveries.push_back(engine::Time::realtimeSinceStartup()); }

protected:
    // Adding puts the handler on top, so the stack order is the order in which handlers were last
    // enabled.
    void OnEnable() override { ZorvEscape::Instance()->Add(this); }
    void OnDisable() override {
        // At shutdown the stack may go before its handlers, so Instance() is called only while
        // there is one.
        if (ZorvEscape::HasInstance()) ZorvEscape::Instance()->Remove(this);
    }
};

class ZorvEscapeTest : public ::testing::Test {
protected:
    static constexpr int FRAMES_PER_SECOND = 60;

    EscapeProbe* Handler(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<EscapeProbe>();
    }
    // Assumes one host step lasts 1/60 s. The cast truncates, so 0.5 is added to round to the
    // nearest frame: 1.3 s gives 78.5 and then 78 steps.
    void Seconds(float seconds) { host.Step(static_cast<int>(seconds * FRAMES_PER_SECOND + 0.5f)); }
    /// A press and release seen within one frame, then that frame.
    void Tap(SDL_Keycode key = SDLK_ESCAPE) {
        host.KeyPress(key);
        host.Step();
    }

    engine::testing::Host host;
    device_test::LogRecorder log;
};

TEST_F(ZorvEscapeTest, OnlyTheTopHandlerReceivesTheKey) {
    EscapeProbe* a = Handler("A");
    EscapeProbe* b = Handler("B");
    // Waits out the 0.6 s block that follows the creation of the stack; a tap before that would be
    // ignored and prove nothing about the order.
    Seconds(1.0f);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 0u);
    EXPECT_EQ(b->deliveries.size(), 1u);

    b->gameObject()->SetActive(false);
    // Disabling B took it off the stack, leaving A on top. The wait exceeds the 0.6 s gap since
    // B's delivery, which applies to the stack and not to one handler.
    Seconds(0.7f);
    Tap(SDLK_AC_BACK);
    EXPECT_EQ(a->deliveries.size(), 1u) << "the Android back key goes the same way";
    EXPECT_EQ(b->deliveries.size(), 1u);
}

TEST_F(ZorvEscapeTest, APressSoonAfterADeliveryEnablingOrResumingIsIgnored) {
    EscapeProbe* a = Handler("A");
    Seconds(0.3f);
    Tap();
    EXPECT_TRUE(a->deliveries.empty()) << "within 0.6 s of the stack coming into being";

    // About 0.8 s after creation but only about 0.5 s after the ignored tap, so the delivery also
    // shows that an ignored press does not restart the wait.
    Seconds(0.5f);
    Tap();
    ASSERT_EQ(a->deliveries.size(), 1u);
    Seconds(0.4f);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 1u) << "within 0.6 s of the last delivery";

    // Long enough to clear the gap after the last delivery, so only the return from the background
    // can block the next tap.
    Seconds(1.0f);
    host.FocusLost();
    host.Step();
    host.FocusGained();
    host.Step();
    Seconds(0.3f);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 1u) << "within 0.6 s of returning from the background";
    Seconds(0.5f);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 2u);
}

TEST_F(ZorvEscapeTest, AHeldKeyRepeatsEverySixTenthsOfRealTimeEvenWithGameTimeStopped) {
    EscapeProbe* a = Handler("A");
    Seconds(1.0f);
    engine::Time::SetTimeScale(0.0f);
    host.KeyDown(SDLK_ESCAPE);
    // Steps still advance real time at scale 0. A sixth delivery would fall due at 3.0 s, just
    // when the key goes up.
    Seconds(3.0f);
    host.KeyUp(SDLK_ESCAPE);
    Seconds(2.0f);
    // Set back before the ASSERT below, which leaves the test at once when it fails.
    engine::Time::SetTimeScale(1.0f);

    ASSERT_EQ(a->deliveries.size(), 5u) << "at 0, 0.6, 1.2, 1.8 and 2.4 s of the 3 s hold";
    for (size_t i = 1; i < a->deliveries.size(); ++i) {
        const float gap = a->deliveries[i] - a->deliveries[i - 1];
        EXPECT_GE(gap, ZorvEscape::minEscapeGap - 1e-4f);
        // Deliveries happen on frames only, so a gap may run over by up to two frames, about 0.033
        // s; the lower bound allows just for float rounding.
        EXPECT_LT(gap, ZorvEscape::minEscapeGap + 2.0f / FRAMES_PER_SECOND);
    }
}

TEST_F(ZorvEscapeTest, DisableLastsTenSecondsOfGameTimeAndWaitsWhileItStands) {
    EscapeProbe* a = Handler("A");
    Seconds(1.0f);
    ZorvEscape* escape = ZorvEscape::Instance();
    escape->Disable();
    Tap();
    EXPECT_TRUE(a->deliveries.empty());

    engine::Time::SetTimeScale(0.0f);
    // 15 s of real time is more than the 10 s limit, so a countdown in real time would have
    // re-enabled the stack here.
    Seconds(15.0f);
    EXPECT_FALSE(escape->IsEnabled) << "game time stood still";
    Tap();
    EXPECT_TRUE(a->deliveries.empty());

    engine::Time::SetTimeScale(0.5f);
    // At half speed 19 s add 9.5 s of game time; the next 1.5 s add 0.75 s and carry the total
    // past 10 s.
    Seconds(19.0f);
    EXPECT_FALSE(escape->IsEnabled) << "9.5 s of game time so far";
    Seconds(1.5f);
    EXPECT_TRUE(escape->IsEnabled);
    engine::Time::SetTimeScale(1.0f);
    Seconds(0.7f);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 1u);
}

TEST_F(ZorvEscapeTest, EnableCancelsThePendingReEnableAndBlocks) {
    EscapeProbe* a = Handler("A");
    Seconds(1.0f);
    ZorvEscape* escape = ZorvEscape::Instance();
    escape->Disable();
    Seconds(5.0f);
    escape->Enable();
    Tap();
    EXPECT_TRUE(a->deliveries.empty()) << "Enable blocks for 0.6 s";

    escape->Disable();
    // The first Disable is now about 11 s old, so its re-enable would have fired already. The
    // second one is 6 s old and runs out during the following 4.5 s, at 10 s.
    Seconds(6.0f);
    EXPECT_FALSE(escape->IsEnabled) << "the first Disable's re-enable was cancelled";
    Seconds(4.5f);
    EXPECT_TRUE(escape->IsEnabled);
}

TEST_F(ZorvEscapeTest, TheSwallowerAndAnEmptyStackTakeTheKey) {
    auto* swallower = engine::GameObject::Create("Swallow")->AddComponent<Zorv::DisableZorvEscape>();
    EscapeProbe* a = Handler("A");
    Seconds(1.0f);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 1u) << "A stands above the swallower";

    // Shown again, the swallower goes on top.
    swallower->gameObject()->SetActive(false);
    // Enabling adds the swallower again, this time above A, so the next tap ends with it and A's
    // count stays at 1.
    swallower->gameObject()->SetActive(true);
    Seconds(1.0f);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 1u) << "the swallower takes the key";

    swallower->gameObject()->SetActive(false);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(ZorvEscape::Instance()->Count(), 0);
    Seconds(1.0f);
    // With nobody on the stack the key has no receiver; the press must pass without an error in
    // the log.
    Tap();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(ZorvEscapeTest, StackOrderAddTwiceAndRemoveFromTheBottom) {
    EscapeProbe* a = Handler("A");
    EscapeProbe* b = Handler("B");
    ZorvEscape* escape = ZorvEscape::Instance();
    escape->Add(a);  // A, B, A
    ASSERT_EQ(escape->Count(), 3);
    escape->Remove(a);  // B, A: the first A from the bottom goes
    EXPECT_EQ(escape->Top(), a);
    escape->Remove(a);
    EXPECT_EQ(escape->Top(), b);
    // The stack holds only B by now, so this removal finds no entry for A and must leave the count
    // at 1.
    escape->Remove(a);
    EXPECT_EQ(escape->Count(), 1);
}

TEST_F(ZorvEscapeTest, ADestroyedHandlerThatNeverLeftIsSkipped) {
    EscapeProbe* a = Handler("A");
    // A handler that stays on the stack when its object goes (it never takes itself off).
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<EscapeProbe>();
    // Enabling already added the handler once, so the stack is now A, Stray, Stray, and disabling
    // it leaves A, Stray.
    ZorvEscape::Instance()->Add(stray);
    stray->gameObject()->SetActive(false);  // takes one of its two entries off
    engine::Object::Destroy(stray->gameObject());
    Seconds(1.0f);
    // The stack slept through: the dead entry is still on it, but neither counted nor answered as the top.
    EXPECT_EQ(ZorvEscape::Instance()->Count(), 1);
    EXPECT_EQ(ZorvEscape::Instance()->Top(), a);
    Tap();
    EXPECT_EQ(a->deliveries.size(), 1u);
}

TEST_F(ZorvEscapeTest, TheInputLayerCanSupplyTheKey) {
    EscapeProbe* a = Handler("A");
    bool held = false;
    // The source reads a local by reference, so it must be taken off before the test returns. An
    // ASSERT failing in between would skip that; the checks here are EXPECTs, which carry on.
    Zorv::ZorvBackKey::SetSource([&] { return held; });
    Seconds(1.0f);
    Tap();
    EXPECT_TRUE(a->deliveries.empty()) << "SDL events are not read while a source is set";
    held = true;
    host.Step();
    EXPECT_EQ(a->deliveries.size(), 1u);
    Zorv::ZorvBackKey::SetSource(nullptr);
}

TEST_F(ZorvEscapeTest, TheStackSleepsWhileTheKeyIsUpAndAPressOrASourceWakesItInItsFrame) {
    EscapeProbe* a = Handler("A");
    ZorvEscape* escape = ZorvEscape::Instance();
    Seconds(1.0f);
    EXPECT_TRUE(escape->updateSleeping()) << "nothing to deliver while the key is up";
    Tap();
    EXPECT_EQ(a->deliveries.size(), 1u) << "the press is delivered in its own frame";
    Seconds(1.0f);
    EXPECT_TRUE(escape->updateSleeping());
    host.KeyDown(SDLK_ESCAPE);
    // The hold adds three deliveries to the earlier one, making 4; the next repeat would be due at
    // 1.8 s.
    Seconds(1.3f);
    EXPECT_EQ(a->deliveries.size(), 4u) << "a held key keeps it awake, repeating at 0, 0.6 and 1.2 s";
    EXPECT_FALSE(escape->updateSleeping());
    host.KeyUp(SDLK_ESCAPE);
    host.Step(2);
    EXPECT_TRUE(escape->updateSleeping());

    bool held = false;
    Zorv::ZorvBackKey::SetSource([&] { return held; });
    // Checked without a step in between: setting a source wakes the stack immediately, since no
    // key event would announce a change in what the source returns.
    EXPECT_FALSE(escape->updateSleeping()) << "a source is asked every frame";
    Seconds(1.0f);
    held = true;
    host.Step();
    EXPECT_EQ(a->deliveries.size(), 5u);
    Zorv::ZorvBackKey::SetSource(nullptr);
}

TEST_F(ZorvEscapeTest, LocksAreFlagsNotCounters) {
    Zorv::ZorvLock* locks = Zorv::ZorvLock::Instance();
    // The second argument is the answer for a name with no recorded state; nothing is recorded for
    // "popup" yet, so both calls return it unchanged.
    EXPECT_TRUE(locks->IsLocked("popup", true));
    EXPECT_FALSE(locks->IsOpen("popup", false));
    locks->Lock("popup");
    locks->Lock("popup");
    // The fallbacks now contradict the expected answers, so these results can come only from the
    // recorded flag. After two locks a single release opens it, where a counter would still stand
    // at 1.
    EXPECT_TRUE(locks->IsLocked("popup", false));
    EXPECT_FALSE(locks->IsOpen("popup", true));
    locks->Release("popup");
    EXPECT_FALSE(locks->IsLocked("popup", true));
    EXPECT_TRUE(locks->IsOpen("popup", false));
    // Releasing a name that was not locked before records it as open, which overrides the false
    // fallback.
    locks->Release("shop");
    EXPECT_TRUE(locks->IsOpen("shop", false));
}

}  // namespace

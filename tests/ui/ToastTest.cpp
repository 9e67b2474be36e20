// The toast queue: one notice at a time, each for its full time, cleared by scene loads without cutting the next
// one short, and notices that cannot be shown dropped without stalling the queue.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

/// One stretch of frames during which a toast was on screen.
struct Showing {
    std::string text;
    double start = 0.0;
    // Runs from the first visible frame to the end of the last one, so a toast seen in a single
    // frame lasts 1/FPS and not zero.
    double seconds = 0.0;
};

// The tests queue notices, step frames through Watch and then judge the recorded showings, so
// durations and gaps are measured from what was on screen rather than from the toast's own
// bookkeeping.
class ToastTest : public ui_test::UiTest {
protected:
    ToastTest() {
        StartServices();
        engine::Resources::Instantiate(ZorvOverlayPrefabs::TOAST);
        toast = ZorvToast::Instance();
    }

    bool PanelShown() const { return toast->canvasGroup->gameObject()->activeInHierarchy(); }

    /// Steps `seconds`, noting every stretch in which the panel was up (and checking it never shows two texts).
    void Watch(double seconds) {
        const int frames = static_cast<int>(seconds * FPS);
        for (int i = 0; i < frames; ++i) {
            host.Step();
            const double now = engine::Time::unscaledTimeAsDouble();
            const bool shown = PanelShown();
            // A new entry starts only when the panel goes from hidden to shown. Two toasts with no
            // hidden frame between them would be merged into one entry.
            if (shown && !wasShown) showings.push_back({toast->textUI->text(), now, 0.0});
            if (shown) {
                // A failing ASSERT leaves Watch but not the test that called it.
                ASSERT_EQ(toast->textUI->text(), showings.back().text) << "two toasts overlapped";
                showings.back().seconds = now - showings.back().start + 1.0 / FPS;
            }
            wasShown = shown;
        }
    }

    ZorvToast* toast = nullptr;
    std::vector<Showing> showings;
    // Kept between calls, so a toast that is still up when one Watch ends is continued by the next
    // and not counted twice.
    bool wasShown = false;
};

TEST_F(ToastTest, TheSameTextQueuedThreeTimesShowsThreeTimesOneAfterTheOther) {
    for (int i = 0; i < 3; ++i) toast->Show("Gift received!", 1.0f);
    // Show only queues; the notices are taken off while frames are stepped.
    EXPECT_EQ(toast->pendingToast.size(), 3u);
    Watch(6.0);
    ASSERT_EQ(showings.size(), 3u);
    for (size_t i = 0; i < showings.size(); ++i) {
        EXPECT_EQ(showings[i].text, "Gift received!");
        EXPECT_NEAR(showings[i].seconds, ZorvToast::APPEAR_TIME + 1.0, 0.05) << i;
        if (i > 0) {
            // The pause between the end of one showing and the start of the next: it may not be
            // negative, and may last one queue tick plus two frames of rounding.
            const double gap = showings[i].start - (showings[i - 1].start + showings[i - 1].seconds);
            EXPECT_GE(gap, 0.0);
            EXPECT_LE(gap, ZorvToast::TICK_TIME + 2.0 / FPS);
        }
    }
    EXPECT_TRUE(toast->pendingToast.empty());
    EXPECT_FALSE(toast->IsVisible());
}

TEST_F(ToastTest, TheToastFadesInOverItsAppearTime) {
    toast->Show("Hello", 1.0f);
    ASSERT_TRUE(host.StepUntil([&] { return PanelShown(); }, 30));
    EXPECT_LT(toast->canvasGroup->alpha(), 0.2f);
    // About half of the appear time, so the alpha should be near 0.5; the next step goes past the
    // end of the fade.
    StepSeconds(0.15);
    EXPECT_GT(toast->canvasGroup->alpha(), 0.3f);
    EXPECT_LT(toast->canvasGroup->alpha(), 0.7f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(toast->canvasGroup->alpha(), 1.0f);
}

TEST_F(ToastTest, ASceneLoadClearsTheToastAtOnceAndTheNextOneGetsItsFullTime) {
    toast->Show("Level unlocked", 3.0f);
    toast->Show("Daily quest done", 4.0f);
    // Stops while the three-second toast is still up, so the scene load interrupts it.
    Watch(2.0);
    ASSERT_EQ(showings.size(), 1u);
    ASSERT_TRUE(PanelShown());

    engine::SceneManager::LoadScene(4);
    host.Step();
    EXPECT_FALSE(PanelShown()) << "the load hides the toast at once";
    EXPECT_FALSE(toast->IsVisible());
    // The frame above was stepped outside Watch, which still remembers the toast as shown; a toast
    // up in the very next frame would be added to the old entry.
    wasShown = false;

    const double loadedAt = engine::Time::unscaledTimeAsDouble();
    Watch(6.0);
    ASSERT_EQ(showings.size(), 2u);
    EXPECT_EQ(showings[1].text, "Daily quest done");
    EXPECT_LE(showings[1].start - loadedAt, ZorvToast::TICK_TIME + 1.0 / FPS);
    // The cleared toast's own hide would have fired 1.3 s after the load, in the middle of this one.
    EXPECT_NEAR(showings[1].seconds, ZorvToast::APPEAR_TIME + 4.0, 0.05);
}

TEST_F(ToastTest, ANoticeWithoutItsLabelIsDroppedWithOneLineAndTheQueueGoesOn) {
    engine::Ref<engine::Text> label = toast->textUI;
    toast->textUI.reset();
    toast->Show("Lost", 1.0f);
    toast->Show("Also lost", 1.0f);
    // Two one-second notices are gone within one second, so a dropped notice does not use up its
    // time.
    StepSeconds(1.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ZorvToast"), 2);
    EXPECT_TRUE(toast->pendingToast.empty());
    EXPECT_FALSE(toast->IsVisible());

    toast->textUI = label;
    toast->Show("Found", 1.0f);
    Watch(2.0);
    ASSERT_EQ(showings.size(), 1u);
    EXPECT_EQ(showings[0].text, "Found");
}

TEST_F(ToastTest, EmptyTextsAndAMessageAlreadyQueuedAreNotQueuedAgain) {
    toast->Show("", 1.0f);
    EXPECT_TRUE(toast->pendingToast.empty());
    auto message = std::make_shared<ZorvToast::ToastMessage>();
    message->message = "Once";
    message->time = 1.0f;
    toast->ShowZorv(message);
    toast->ShowZorv(message);
    // The same message object is queued once, but this overload adds an entry of its own although
    // the text is equal: 1 + 1 = 2.
    toast->ShowZorv("Once", 1.0f);
    EXPECT_EQ(toast->pendingToast.size(), 2u);
}

TEST_F(ToastTest, SwitchingTheToastOffClearsItAndStopsTheQueue) {
    toast->Show("One", 1.0f);
    toast->Show("Two", 1.0f);
    ASSERT_TRUE(host.StepUntil([&] { return toast->IsVisible(); }, 30));
    toast->gameObject()->SetActive(false);
    EXPECT_FALSE(toast->IsVisible());
    EXPECT_FALSE(toast->updaterId.has_value());
    StepSeconds(2.0);
    // The first notice had left the queue when it was shown; the second stays because nothing
    // drains the queue any more.
    EXPECT_EQ(toast->pendingToast.size(), 1u);
}

}  // namespace

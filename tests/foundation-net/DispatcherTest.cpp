// The main-thread dispatcher (actions from other threads, in order, one per 0.1 s) and the low-memory relay.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <SDL2/SDL_events.h>

#include "NetFixture.h"
#include "ZorvLib/Core/ZorvLowMemoryTrigger.h"
#include "ZorvLib/Core/ZorvMainThreadDispatcher.h"
#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/render/Presentation.h"
#include "engine/render/SpriteLibrary.h"

using Zorv::ZorvMainThreadDispatcher;

namespace {

class DispatcherTest : public net_test::NetFixture {
protected:
    DispatcherTest() {
        // The queue lives for the process: start from an empty one.
        dispatcher = ZorvMainThreadDispatcher::Instance();
        while (ZorvMainThreadDispatcher::PendingCount() > 0) host().Step();
    }

    engine::Steps CountFrames(int* frames) {
        for (;;) {
            ++*frames;
            co_await engine::NextFrame{};
        }
    }

    ZorvMainThreadDispatcher* dispatcher = nullptr;
};

TEST_F(DispatcherTest, ActionsPostedFromAnotherThreadRunInOrderOnePerTenthOfASecond) {
    struct Run {
        int index;
        float at;
        bool mainThread;
    };
    std::vector<Run> runs;
    std::thread poster([&] {
        EXPECT_FALSE(ZorvMainThreadDispatcher::IsMainThread());
        for (int i = 0; i < 10; ++i) {
            ZorvMainThreadDispatcher::Enqueue([&runs, i] {
                runs.push_back({i, RealNow(), ZorvMainThreadDispatcher::IsMainThread()});
            });
        }
        ZorvMainThreadDispatcher::Enqueue(std::function<void()>());  // ignored
    });
    poster.join();
    EXPECT_TRUE(ZorvMainThreadDispatcher::IsMainThread());
    EXPECT_EQ(ZorvMainThreadDispatcher::PendingCount(), 10u);

    StepSeconds(1.2);
    ASSERT_EQ(runs.size(), 10u);
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].index, static_cast<int>(i));
        EXPECT_TRUE(runs[i].mainThread);
        if (i > 0) {
            EXPECT_GE(runs[i].at - runs[i - 1].at, ZorvMainThreadDispatcher::DELAY_CHECK - 1e-4f);
        }
    }
    EXPECT_NEAR(runs.back().at - runs.front().at, 0.9f, 0.1f);
}

TEST_F(DispatcherTest, AFrameSoonerThanATenthAfterTheLastPassRunsNothing) {
    int ran = 0;
    // Stop right after a frame whose pass was let through.
    ASSERT_TRUE(StepUntil([&] { return dispatcher->lastCheck > 0.0f && dispatcher->lastCheck == RealNow(); }, 60));
    ZorvMainThreadDispatcher::Enqueue([&] { ++ran; });
    host().Step(5);  // 5/60 s: still within the tenth
    EXPECT_EQ(ran, 0);
    StepSeconds(0.1);
    EXPECT_EQ(ran, 1);
}

TEST_F(DispatcherTest, AnActionMayPostAnotherAndAFailingActionEndsOnlyItsPass) {
    std::vector<std::string> order;
    ZorvMainThreadDispatcher::Enqueue([&] {
        order.push_back("first");
        // Posting from inside the pass must not wait on the queue's lock.
        ZorvMainThreadDispatcher::Enqueue([&] { order.push_back("posted from the first"); });
    });
    ZorvMainThreadDispatcher::Enqueue([&]() -> void {
        order.push_back("failing");
        throw std::runtime_error("broken action");
    });
    ZorvMainThreadDispatcher::Enqueue([&] { order.push_back("third"); });
    StepSeconds(0.6);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "failing", "third", "posted from the first"}));
    EXPECT_EQ(Count(engine::LogLevel::Exception, "broken action"), 1);
}

TEST_F(DispatcherTest, ASequenceRunsOnTheDispatcherOnceItsActionRuns) {
    int frames = 0;
    std::thread([&] { ZorvMainThreadDispatcher::Enqueue(CountFrames(&frames)); }).join();
    EXPECT_EQ(frames, 0);
    StepSeconds(0.2);
    EXPECT_GT(frames, 0);
    EXPECT_EQ(dispatcher->RunningStepsCount(), 1);
    int seen = frames;
    host().Step(3);
    EXPECT_EQ(frames, seen + 3);
}

class LowMemoryTest : public net_test::NetFixture {
protected:
    LowMemoryTest() {
        trigger = ZorvLowMemoryTrigger::Instance();
        ZorvLowMemoryTrigger::AddOnLowMemoryEvent(this, [this] { ++notices; });
        ZorvLowMemoryTrigger::SetReleaseUnusedAssets([this] { ++releases; });
    }
    ~LowMemoryTest() override {
        ZorvLowMemoryTrigger::RemoveOnLowMemoryEvent(this);
        ZorvLowMemoryTrigger::SetReleaseUnusedAssets({});
    }
    void Notice() {
        SDL_Event event{};
        event.type = SDL_APP_LOWMEMORY;
        host().PushEvent(event);
        StepSeconds(0.3);  // the event reaches the trigger, the dispatcher runs it at its next pass
    }

    ZorvLowMemoryTrigger* trigger = nullptr;
    int notices = 0;
    int releases = 0;
};

TEST_F(LowMemoryTest, ANoticeIsRelayedStampedAndRemembered) {
    EXPECT_FALSE(trigger->IsLowMemory(300));
    EXPECT_EQ(trigger->timeLowMemory, Zorv::DateTime::MinValue);
    Notice();
    EXPECT_TRUE(ZorvMainThreadDispatcher::HasInstance());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(trigger->timeLowMemory, Zorv::DateTime::UtcNow());
    EXPECT_FALSE(trigger->IsLowMemory(300));  // no time has passed: the gap must be more than 0

    Advance(std::chrono::seconds(10));
    EXPECT_TRUE(trigger->IsLowMemory(300));
    Advance(std::chrono::seconds(291));
    EXPECT_FALSE(trigger->IsLowMemory(300));

    Notice();
    EXPECT_EQ(notices, 2);
    Advance(std::chrono::seconds(10));
    EXPECT_TRUE(trigger->IsLowMemory(300));
    // A device clock set back before the stamp gives a negative gap.
    Advance(std::chrono::seconds(-60));
    EXPECT_FALSE(trigger->IsLowMemory(300));
}

TEST_F(LowMemoryTest, SubscribingFromAnotherThreadIsSafe) {
    std::atomic<int> fromThread{0};
    int key = 0;
    std::thread([&] { ZorvLowMemoryTrigger::AddOnLowMemoryEvent(&key, [&] { ++fromThread; }); }).join();
    EXPECT_EQ(ZorvLowMemoryTrigger::OnLowMemoryEventCount(), 2);
    Notice();
    EXPECT_EQ(fromThread.load(), 1);
    std::thread([&] { ZorvLowMemoryTrigger::RemoveOnLowMemoryEvent(&key); }).join();
    EXPECT_EQ(ZorvLowMemoryTrigger::OnLowMemoryEventCount(), 1);
}

TEST_F(LowMemoryTest, AHandlerMayWaitForAThreadThatSubscribesWhileTheEventIsRaised) {
    // Raised under the subscribers' lock, this would hang: the thread waits for the lock, the handler for the thread.
    std::atomic<bool> subscribed{false};
    int key = 0;
    int lateNotices = 0;
    ZorvLowMemoryTrigger::AddOnLowMemoryEvent(&key, [&] {
        std::thread subscriber([&] {
            ZorvLowMemoryTrigger::AddOnLowMemoryEvent(&key, [&] { ++lateNotices; });
            subscribed = true;
        });
        for (int i = 0; i < 200 && !subscribed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (subscribed) {
            subscriber.join();
        } else {
            subscriber.detach();  // the failure below says why; a join would hang the suite
        }
    });
    Notice();
    ASSERT_TRUE(subscribed.load()) << "subscribing from another thread waited for the event being raised";
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(lateNotices, 0) << "a handler added while the event is raised runs from the next notice";
    Notice();
    EXPECT_EQ(lateNotices, 1);
    ZorvLowMemoryTrigger::RemoveOnLowMemoryEvent(&key);
}

TEST_F(LowMemoryTest, AHandlerRemovedWhileTheEventIsRaisedDoesNotRun) {
    int key = 0;
    int removedRan = 0;
    ZorvLowMemoryTrigger::AddOnLowMemoryEvent(this, [&] {
        ++notices;
        ZorvLowMemoryTrigger::RemoveOnLowMemoryEvent(&key);
    });
    ZorvLowMemoryTrigger::AddOnLowMemoryEvent(&key, [&] { ++removedRan; });
    Notice();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(removedRan, 0);
}

TEST_F(LowMemoryTest, TheEngineLetsGoOfPicturesAndSoundsNothingHoldsAndKeepsTheRest) {
    ZorvLowMemoryTrigger::SetReleaseUnusedAssets({});  // the game's own release
    engine::Presentation* presentation = engine::Presentation::Get();
    ASSERT_NE(presentation, nullptr);

    engine::SpritePtr shown = engine::SpriteLibrary::Load("Bubbles/Blue");
    std::weak_ptr<engine::Texture> shownTexture = shown->At(1.0f).texture;
    std::weak_ptr<engine::Texture> unusedTexture = engine::SpriteLibrary::Load("Bubbles/Aqua")->At(1.0f).texture;
    engine::AudioClipPtr playing = engine::AudioSource::LoadClip("Sounds/birdFree");
    std::weak_ptr<const engine::AudioClip> unusedClip = engine::AudioSource::LoadClip("Sounds/birdFlying");
    ASSERT_FALSE(shownTexture.expired());
    ASSERT_FALSE(unusedTexture.expired()) << "the library keeps the raster of a picture drawn once";
    ASSERT_FALSE(unusedClip.expired()) << "the mixer keeps a clip loaded once";

    Notice();
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(unusedTexture.expired());
    EXPECT_TRUE(unusedClip.expired());
    EXPECT_FALSE(shownTexture.expired());
    EXPECT_EQ(engine::AudioSource::LoadClip("Sounds/birdFree"), playing) << "a held clip is not loaded twice";
    // A released picture comes back on its next draw.
    EXPECT_TRUE(engine::SpriteLibrary::Load("Bubbles/Aqua")->At(1.0f).Valid());
}

}  // namespace

// The debug console: the log's recent lines it keeps (bounded, from any thread), its filters, and its life across
// scene changes.
#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

#include "TesterWindowFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "tester/ImGuiLayer.h"
#include "tester/TesterTool/DebugConsoleManager.h"
#include "tester/TesterTool/LogTail.h"

namespace tester_window_test {
namespace {

using engine::LogLevel;
using tester::LogTail;

// Feeds lines to LogTail, directly and through the engine log, and checks what the tail keeps and
// what the debug console shows of it. Snapshot gives a copy of the kept lines, oldest first, and
// Version counts the lines added. The console applies its text filter and lowest level when
// VisibleLines is called, so a changed filter also affects lines logged earlier. Texts reduces
// lines to their text for comparison.
std::vector<std::string> Texts(const std::vector<tester::LogTailLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(line.text);
    return out;
}

TEST(LogTailTest, KeepsTheLastLinesOnlyAndEachOnOneRow) {
    LogTail tail;
    for (size_t i = 0; i < LogTail::CAPACITY + 5; ++i) tail.Add(LogLevel::Info, "line " + std::to_string(i));
    std::vector<tester::LogTailLine> lines = tail.Snapshot();
    ASSERT_EQ(lines.size(), LogTail::CAPACITY);
    EXPECT_EQ(lines.front().text, "line 5");
    EXPECT_EQ(lines.back().text, "line " + std::to_string(LogTail::CAPACITY + 4));

    tail.Add(LogLevel::Error, "first\nsecond\r\nthird");
    // Each line break character becomes one space, so "\r\n" leaves two.
    EXPECT_EQ(tail.Snapshot().back().text, "first second  third");
    // The two-byte character starts on the last byte allowed and would be split there. It is
    // dropped whole, and " ..." is added after the cut, beyond the limit.
    tail.Add(LogLevel::Info, std::string(LogTail::MAX_TEXT_BYTES - 1, 'a') + "\xC3\xA9" + "tail");
    const std::string cut = tail.Snapshot().back().text;
    EXPECT_EQ(cut, std::string(LogTail::MAX_TEXT_BYTES - 1, 'a') + " ...") << "never half a character";

    tail.Clear();
    EXPECT_TRUE(tail.Snapshot().empty());
}

TEST(LogTailTest, TakesLinesFromManyThreadsAtOnce) {
    LogTail tail;
    constexpr int THREADS = 4;
    constexpr int EACH = 1000;
    const uint64_t before = tail.Version();
    std::vector<std::thread> writers;
    for (int t = 0; t < THREADS; ++t) {
        // The thread number is captured by value because the loop goes on changing t; the tail
        // outlives the threads, which are joined below.
        writers.emplace_back([&tail, t] {
            for (int i = 0; i < EACH; ++i) tail.Add(LogLevel::Info, std::to_string(t) + ":" + std::to_string(i));
        });
    }
    // Reads while the writers run. This must stay an EXPECT: an ASSERT would return with unjoined
    // threads, and destroying those ends the program.
    for (int i = 0; i < 50; ++i) EXPECT_LE(tail.Snapshot().size(), LogTail::CAPACITY);
    for (auto& w : writers) w.join();
    // Version counts dropped lines too: 4 x 1000 adds raise it by 4000, whatever the tail still
    // holds.
    EXPECT_EQ(tail.Version() - before, static_cast<uint64_t>(THREADS * EACH));
    EXPECT_EQ(tail.Snapshot().size(), LogTail::CAPACITY);
}

TEST(LogTailTest, HearsTheEngineLogOnceStarted) {
    LogTail tail;
    engine::Log::SetConsole(false);
    engine::Log::Info("before the start");
    tail.Start();
    // A second Start must not listen twice, or the warning below would be kept two times.
    tail.Start();
    engine::Log::Warning("after the start");
    tail.Stop();
    engine::Log::Info("after the stop");
    engine::Log::SetConsole(true);
    EXPECT_THAT(Texts(tail.Snapshot()), ::testing::ElementsAre("after the start"));
}

class DebugConsoleTest : public TesterWindowTest {
protected:
    // The shared tail lives for the process and would still hold lines logged by earlier tests.
    DebugConsoleTest() { LogTail::Shared().Clear(); }
};

TEST_F(DebugConsoleTest, ShowsTheLogsLinesFilteredByTextAndLevel) {
    DebugConsoleManager* console = DebugConsoleManager::Ensure();
    engine::Log::Debug("Bubble popped");
    engine::Log::Info("level loaded");
    engine::Log::Warning("BUBBLE stuck");
    engine::Log::Error("save failed");
    EXPECT_THAT(Texts(console->VisibleLines()),
                ::testing::ElementsAre("Bubble popped", "level loaded", "BUBBLE stuck", "save failed"));

    // Case is ignored: "bubble" finds both "Bubble popped" and "BUBBLE stuck".
    console->filter = "bubble";
    EXPECT_THAT(Texts(console->VisibleLines()), ::testing::ElementsAre("Bubble popped", "BUBBLE stuck"));
    // Both conditions must hold: "Bubble popped" matches the text but is only a debug line.
    console->minLevel = LogLevel::Warning;
    EXPECT_THAT(Texts(console->VisibleLines()), ::testing::ElementsAre("BUBBLE stuck"));
    console->filter.clear();
    EXPECT_THAT(Texts(console->VisibleLines()), ::testing::ElementsAre("BUBBLE stuck", "save failed"));

    // An exception passes the Warning threshold, so it ranks at least that high.
    engine::Log::Exception("crashed");
    EXPECT_THAT(Texts(console->VisibleLines()), ::testing::ElementsAre("BUBBLE stuck", "save failed", "crashed"));
    console->ClearLog();
    EXPECT_TRUE(console->VisibleLines().empty());
}

TEST_F(DebugConsoleTest, StaysOpenAcrossSceneChangesUntilClosed) {
    DebugConsoleManager::Open();
    DebugConsoleManager* console = DebugConsoleManager::Find();
    ASSERT_NE(console, nullptr);
    // Drawers are counted relative to this number, so the check doesn't depend on what else draws.
    const int drawers = tester::ImGuiLayer::Count();
    EXPECT_GE(drawers, 1);

    engine::SceneManager::LoadSceneNow(SceneList::HOME);
    host->Step(2);
    engine::SceneManager::LoadSceneNow(SceneList::MAP);
    host->Step(2);
    // The same pointer shows that the console itself survived both loads, not that a new one took
    // its place.
    EXPECT_EQ(DebugConsoleManager::Find(), console);
    EXPECT_TRUE(console->IsVisible());

    console->Hide();
    EXPECT_FALSE(console->IsVisible());
    EXPECT_EQ(tester::ImGuiLayer::Count(), drawers - 1) << "a closed console draws nothing";
}

}  // namespace
}  // namespace tester_window_test

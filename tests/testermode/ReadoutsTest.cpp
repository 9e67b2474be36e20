// The debug readouts: the texts as they are formatted, how often the frame-rate and memory figures refresh, what
// the allocator honestly reports, and the one-time position report and the stopwatch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "Scripts/TesterTool/FPSDisplay.h"
#include "Scripts/TesterTool/LoadTimeCounter.h"
#include "Scripts/TesterTool/PrintPosition.h"
#include "Scripts/TesterTool/RamDisplay.h"
#include "Scripts/TesterTool/ResolutionDisplay.h"
#include "ZorvLib/Lib/Helper/UiBuilder.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/GameHost.h"
#include "support/LogRecorder.h"
#include "support/ResetGameStatics.h"

namespace testermode_test {
namespace {

// Checks the debug readouts from pure formatting up to labels on a running game. The format and
// allocator tests call static functions and need no host; the others place a readout beside a text
// label, step frames of 1/60 s and read what was written. The screen size source and the time
// scale are shared by the whole process, so the fixture puts them back after each test.
constexpr uint64_t MIB = RamDisplay::BYTES_MB;

TEST(ReadoutFormatTest, TheFrameRateShowsTwoDecimals) {
    // Rounding is to the nearest hundredth, so 59.996 becomes 60.00 while 12.344 drops to 12.34.
    const std::vector<std::pair<float, std::string>> cases = {
        {60.0f, "60.00 FPS"}, {59.996f, "60.00 FPS"}, {12.344f, "12.34 FPS"}, {0.0f, "0.00 FPS"}, {143.5f, "143.50 FPS"}};
    for (const auto& [rate, text] : cases) EXPECT_EQ(FPSDisplay::Format(rate), text) << rate;
}

TEST(ReadoutFormatTest, MemoryShowsWholeMebibytesTruncated) {
    struct Case {
        uint64_t inUse;
        uint64_t reserved;
        const char* text;
    };
    // One byte short of 100 MiB shows 99, and 256.5 MiB shows 256: both figures are cut, not
    // rounded. The last case lies above what 32 bits can hold, so the byte counts have to stay 64
    // bits wide.
    const Case cases[] = {{100 * MIB, 256 * MIB, "100/256 mb"},
                          {100 * MIB - 1, 256 * MIB + MIB / 2, "99/256 mb"},
                          {0, 0, "0/0 mb"},
                          {5120 * MIB, 6144 * MIB, "5120/6144 mb"}};
    for (const Case& c : cases) EXPECT_EQ(RamDisplay::Format(c.inUse, c.reserved), c.text) << c.text;
}

TEST(ReadoutFormatTest, ResolutionIsWidthByHeightAndThePositionReportHeightByWidth) {
    EXPECT_EQ(ResolutionDisplay::Format(1080, 1920), "1080x1920");
    // The same width 1080 and height 1920 come out swapped here, as 1920x1080, and the vector gets
    // two decimals per axis.
    EXPECT_EQ(PrintPosition::Line("Launcher", 1080, 1920, {1.5f, -2.0f, 0.0f}),
              "Launcher :  Screen[1920x1080]: (1.50, -2.00, 0.00)");
}

TEST(AllocatorTest, AHundredMebibytesAllocatedShowInUseAndReserved) {
    const RamDisplay::AllocatorBytes before = RamDisplay::ReadAllocator();
    ASSERT_GT(before.inUse, 0u) << "the allocator reports what this program holds";
    EXPECT_LE(before.inUse, before.reserved);
    // Kept where the compiler cannot see it unused, so the allocation really happens.
    static void* volatile block = nullptr;
    block = std::malloc(100 * MIB);
    ASSERT_NE(block, nullptr);
    const RamDisplay::AllocatorBytes holding = RamDisplay::ReadAllocator();
    std::free(block);
    block = nullptr;
    const RamDisplay::AllocatorBytes after = RamDisplay::ReadAllocator();
    EXPECT_GE(holding.inUse, before.inUse + 100 * MIB);
    EXPECT_GE(holding.reserved, before.reserved + 100 * MIB);
    EXPECT_LE(holding.inUse, holding.reserved);
    // The bound leaves 1 MiB of slack for whatever else is allocated between the readings. Only
    // the in-use figure is held to it, since an allocator may keep freed memory reserved.
    EXPECT_LT(after.inUse, holding.inUse - 99 * MIB) << "freed memory leaves the in-use figure";
}

// ---- the readouts on screen --------------------------------------------------------------------------------------

class ReadoutTest : public ::testing::Test {
protected:
    ReadoutTest() : host_(testsupport::StartGameHost({}, 540, 960, 1'710'072'000'000)) {
        canvas_ = UiBuilder::CreateCanvas("Readouts", engine::Canvas::DEFAULT_LAYER, 0)->transform();
    }
    // The host is ended by hand because members are destroyed only after this body, which would be
    // after the statics and the clock had been reset.
    ~ReadoutTest() override {
        Zorv::ZorvUILib::SetScreenSizeSource({});
        engine::Time::SetTimeScale(1.0f);
        host_.reset();
        testsupport::ResetGameStatics();
        engine::Clock::Reset();
    }

    /// A readout on its own object with a label, as the debug tools place one.
    template <class Readout>
    engine::Text* Place(const char* name) {
        // The label goes on before the readout, because a readout that finds no text reports an
        // error instead of showing anything.
        auto* rect = UiBuilder::Rect(name, canvas_, {0.0f, 1.0f}, {0.0f, 1.0f}, {}, {200.0f, 40.0f});
        engine::Text* label = UiBuilder::AddText(rect->gameObject(), "", UiBuilder::NUMBER_FONT, 26,
                                                 engine::Color::white(), engine::TextAnchor::MiddleLeft, 0.0f);
        rect->gameObject()->AddComponent<Readout>();
        return label;
    }
    /// The frames (counted from now) on which `label` got a new text over `frames` frames, and the last text.
    std::vector<int> Refreshes(engine::Text* label, int frames, std::string* last = nullptr) {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            host_->Step();
            // Each text found is cleared again, so a later non-empty label proves a new write even
            // when the words are the same. The label must be empty on entry, or its old text
            // counts as a refresh on frame 1. Without any refresh the result is empty and `last`
            // keeps its value.
            if (label->text().empty()) continue;
            at.push_back(i);
            if (last) *last = label->text();
            label->SetText("");
        }
        return at;
    }

    engine::testing::Host& host() { return *host_; }

private:
    std::unique_ptr<engine::testing::Host> host_;
    engine::Transform* canvas_ = nullptr;
};

TEST_F(ReadoutTest, TheFrameRateRefreshesTwiceASecondWithTwoDecimals) {
    engine::Text* label = Place<FPSDisplay>("FPSDisplay");
    std::string last;
    // Half a second is 30 frames at 1/60 s, which gives four refreshes in 120 frames.
    EXPECT_EQ(Refreshes(label, 120, &last), (std::vector<int>{30, 60, 90, 120}));
    EXPECT_EQ(last, "60.00 FPS") << "the test host steps 1/60 s a frame";
}

TEST_F(ReadoutTest, TheReadoutsGoOnWhileTheGamesTimeStandsStill) {
    engine::Text* fps = Place<FPSDisplay>("FPSDisplay");
    engine::Text* ram = Place<RamDisplay>("RamDisplay");
    engine::Time::SetTimeScale(0.0f);
    std::string fpsText;
    EXPECT_EQ(Refreshes(fps, 60, &fpsText), (std::vector<int>{30, 60}));
    EXPECT_EQ(fpsText, "60.00 FPS") << "the real frame rate, not a division by the stopped clock";
    // Only the frame-rate label is cleared while stepping, so the memory label still holds its
    // latest text from the same 60 frames.
    const std::string ramText = ram->text();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(ramText, m, std::regex(R"((\d+)/(\d+) mb)"))) << ramText;
    EXPECT_LE(std::stoul(m[1]), std::stoul(m[2]));
}

TEST_F(ReadoutTest, TheResolutionFollowsTheScreenEveryFrame) {
    engine::Text* label = Place<ResolutionDisplay>("ResolutionDisplay");
    host().Step();
    EXPECT_EQ(label->text(), "540x960");
    // The source is swapped while the readout runs, and a single step must be enough: this readout
    // has no half-second wait.
    Zorv::ZorvUILib::SetScreenSizeSource([] { return Zorv::ZorvUILib::ScreenSize{1080, 1920}; });
    host().Step();
    EXPECT_EQ(label->text(), "1080x1920");
}

TEST_F(ReadoutTest, AReadoutWithoutALabelSaysSoAndShowsNothing) {
    testsupport::LogRecorder log;
    engine::GameObject::Create("Bare")->AddComponent<FPSDisplay>();
    // Forty frames go past the refresh at frame 30, so a count of 1 shows that the complaint is
    // not repeated per frame or per refresh.
    host().Step(40);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "a readout needs a text"), 1);
}

TEST_F(ReadoutTest, ThePositionReportIsOneErrorLineAtStart) {
    testsupport::LogRecorder log;
    Zorv::ZorvUILib::SetScreenSizeSource([] { return Zorv::ZorvUILib::ScreenSize{1080, 1920}; });
    engine::GameObject* probe = engine::GameObject::Create("Probe");
    // The position is set before the component is added, since the report is made once at start
    // and would not pick up a later move.
    probe->transform()->SetPosition({2.0f, 3.25f, -1.0f});
    probe->AddComponent<PrintPosition>();
    host().Step(3);
    // The whole error list is compared, so a second report during the three frames would fail the
    // test, as would any unrelated error.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Probe :  Screen[1920x1080]: (2.00, 3.25, -1.00)"}));
}

TEST_F(ReadoutTest, TheStopwatchWarnsAtStartAndGivesTheRealSecondsAtStop) {
    testsupport::LogRecorder log;
    auto* watch = engine::GameObject::Create("LoadTimeCounter")->AddComponent<LoadTimeCounter>();
    engine::Time::SetTimeScale(0.0f);  // real seconds, whatever the game's clock does
    watch->StartTime();
    host().Step(90);
    watch->StopTime();
    const std::vector<std::string> lines = log.Texts(engine::LogLevel::Warning);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "--Start----");
    ASSERT_EQ(lines[1].rfind("Time taken = ", 0), 0u) << lines[1];
    // The prefix is 13 characters long, and the number after it is 90 frames / 60 = 1.5 s. The
    // tolerance of 0.02 s is slightly more than one frame.
    EXPECT_NEAR(std::stod(lines[1].substr(13)), 1.5, 0.02);
}

}  // namespace
}  // namespace testermode_test

/*
 * Builds a table of labelled controls once, draws it every frame with ImGui and lets code press it
 * by label. Awake fills the table, OnEnable hands Draw to the ImGui layer and OnDisable takes it
 * back. Draw shows either the opener or the window; a tap there and a call of Press run the same
 * stored function, so both end in the same action methods. Those methods read the text the fields
 * edit and pass the work on to the game's managers, the level progress or the TestLevels switches.
 * The notification test and the achievements run as steps over several frames, the rest within the
 * press.
 */
#include "tester/TesterTool/TestLevelsWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "EndlessTreasure/EndlessTreasureManager.h"
#include "Marrowby/ConfigDownloader.h"
#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scenes/SceneList.h"
#include "Scripts/Ads/AdPlacement.h"
#include "Scripts/Ads/AdvManager.h"
#include "Scripts/ItemManager.h"
#include "Scripts/Notifications/LocalNotifications.h"
#include "Scripts/PiggyBank/GoldPiggyBankManager.h"
#include "Scripts/TesterTool/TestLevels.h"
#include "ZorvLib/Core/DateTime.h"
#include "ZorvLib/Core/ZorvUnbiasedTime.h"
#include "ZorvLib/Lib/Quest/ZorvQuestManager.h"
#include "ZorvSocial/Core/ZorvGameServiceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "platform/notify/Notifications.h"
#include "tester/ImGuiLayer.h"
#include "tester/TesterTool/DebugConsoleManager.h"
#include "tester/TesterTool/TesterFonts.h"
#include "tester/TesterTool/TesterLevelProgress.h"
#include "tester/TesterTool/TesterRunningLevel.h"
#include "tester/TesterTool/TesterWindowLayout.h"

namespace {

using Control = TestLevelsWindow::Control;

// The label is captured by value, so the control owns its text; the wrapper lets fixed and
// changing labels be read in the same way, by calling label().
Control Button(std::string label, std::function<void()> press) {
    return {Control::Kind::Button, [label] { return label; }, std::move(press), nullptr, 1.0f};
}
// For labels that show a state: the function runs at each draw and each Press, so the text follows
// the switch without the table being rebuilt.
Control Button(std::function<std::string()> label, std::function<void()> press) {
    return {Control::Kind::Button, std::move(label), std::move(press), nullptr, 1.0f};
}
// Keeps a pointer to the string, not a copy, so ImGui edits the very text the action reads. The
// string must outlive the table: those used are members of the window or statics. Label and press
// stay empty and must not be called for a field.
Control Field(std::string& text, float rows = 1.0f) { return {Control::Kind::Field, nullptr, nullptr, &text, rows}; }
Control Caption(std::string label, float rows) {
    return {Control::Kind::Caption, [label] { return label; }, nullptr, nullptr, rows};
}
Control Display(std::function<std::string()> label, float rows) {
    return {Control::Kind::Display, std::move(label), nullptr, nullptr, rows};
}

// Part of the switches' labels, so Press has to be given the current state too: "GDPR\nFalse"
// before the first toggle, "GDPR\nTrue" after it.
std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// A field a tester left empty or typed a letter into counts as none.
int NumberOrZero(const std::string& text) { return TestLevels::WholeNumber(text).value_or(0); }

// A field and its caption take half a row each, so the pair is as tall as one button (0.5 + 0.5 =
// 1) and the buttons beside it stay level.
constexpr float HALF_ROW = 0.5f;
constexpr float TIME_ROWS = 1.5f;

}  // namespace

// AchievementSteps walks this list from the front and sends each text as the achievement's id, so
// these are keys and not display names.
const std::vector<std::string> TestLevelsWindow::Ids = {"USA",    "India", "Paris", "Brazil", "London", "Mexico",
                                                        "China",  "Egypt", "Chile", "Rich",   "Richer"};

// Gives "3.8-138" from the two constants. A text set through VersionName before this runs is
// overwritten.
void TestLevelsWindow::Awake() {
    version_ = VERSION_PREFIX + std::to_string(VERSION_CODE);
    BuildSections();
}

// The drawer captures this object, so it may stay registered only while the object lives. The test
// on drawer_ keeps a second enable from registering a second drawer, which would draw the window
// twice a frame.
void TestLevelsWindow::OnEnable() {
    if (drawer_ < 0) drawer_ = tester::ImGuiLayer::Add(this, [this] { Draw(); });
}

void TestLevelsWindow::OnDisable() {
    // A hidden window costs nothing: while any drawer is registered every frame is drawn whole.
    if (drawer_ >= 0) tester::ImGuiLayer::Remove(drawer_);
    // Back to "none", so that a later OnEnable registers again and a second call, such as the one
    // from OnDestroy, removes nothing.
    drawer_ = -1;
}

// Takes the drawer away even if no disable came first; otherwise the layer would go on calling
// Draw on a dead object.
void TestLevelsWindow::OnDestroy() { OnDisable(); }

// Each inner list is one column, read top to bottom. The lambdas hold this object and the fields
// point into it, so the table belongs to this one instance. Draw and Press loop over the table
// while they run a button's function, so no button may call this method: it would clear the list
// under the loop.
void TestLevelsWindow::BuildSections() {
    sections_.clear();
    sections_.push_back(
        {Section::General,
         "GENERAL",
         3,
         {{Button("Unlock\nAll Level", [] { TesterLevelProgress::UnlockAllLevels(TesterLevelProgress::LAST_LEVEL); }),
           Button("Notification\nTest", [this] { NotificationTest(); }),
           Button("Lock\nAll", [] { TesterLevelProgress::LockAllLevels(TesterLevelProgress::LAST_LEVEL); }),
           Button("Reload Map", [this] { ReloadMap(); }), Button("Endless", [this] { StartEndless(); })},
          {Field(levels), Button("Unlock\nTill", [this] { UnlockTill(); }), Button("Unlock +", [this] { UnlockPlus(); }),
           Button("Finish Level", [] { TesterRunningLevel::FinishLevel(); }),
           Button("+5 balls", [] { TesterRunningLevel::AddBalls(TesterRunningLevel::BALLS_STEP); }),
           Button("-5 balls", [] { TesterRunningLevel::AddBalls(-TesterRunningLevel::BALLS_STEP); })},
          {Button("Rewarded Ad", [this] { ShowRewardedAd(); }),
           Button("Intersitial Ad", [this] { ShowInterstitialAd(); }), Field(coins),
           Button("Add Coins", [this] { AddCoins(); }), Button(" Add +25 Piggy", [this] { AddPiggyCoins(); }),
           Button("Achievements\nComplete", [this] { ShowAchievementstest(); }),
           Button(&TestLevelsWindow::TimeButtonText, [this] { ToggleTimeSource(); })}}});
    sections_.push_back({Section::Events,
                         "EVENTS",
                         3,
                         {{Button([] { return "GDPR\n" + TrueFalse(TestUMP); }, [this] { ToggleGdpr(); }),
                           Button("New Quest", [this] { NewQuest(); })},
                          {Button("Refresh Quest", [this] { RefreshQuest(); })},
                          {Button("Complete\nQuest", [this] { CompleteQuest(); })}}});
    // The column count sets the width and font size of the controls, not how many lists follow:
    // this one button is sized as in a two-column section.
    sections_.push_back({Section::Console, "CONSOLE", 2, {{Button("Open console", [this] { OpenConsole(); })}}});
    sections_.push_back(
        {Section::Developer,
         "Developer Only",
         3,
         {{Field(OffsetDays, HALF_ROW), Caption("Days", HALF_ROW), Field(OffsetSeconds, HALF_ROW),
           Caption("Seconds", HALF_ROW),
           Button([] { return "Use Offset LT:\n" + TrueFalse(TestLevels::UseOffset); },
                  [] { TestLevels::ToggleUseOffset(); }),
           Display([] { return "Current time:\n" + ZorvUnbiasedTime::Now().ToString(); }, TIME_ROWS)},
          {Field(OffsetHours, HALF_ROW), Caption("Hours", HALF_ROW),
           Button("Update Offset", [this] { UpdateTimeOffset(); }),
           Display([] { return "Current time:\n" + Zorv::DateTime::Now().ToString(); }, TIME_ROWS)},
          {Field(OffsetMinutes, HALF_ROW), Caption("Minutes", HALF_ROW),
           Button("Reset Offset", [this] { ResetOffset(); })}}});
}

// Searches the whole table whether or not the window is open or the section expanded. The first
// match wins, with the opener and close labels tried before the table and a section's title before
// its controls. Line breaks and spaces count: "Unlock\nTill" matches, "Unlock Till" does not.
bool TestLevelsWindow::Press(std::string_view label) {
    if (label == OPENER_LABEL) {
        Open();
        return true;
    }
    if (label == CLOSE_LABEL) {
        Close();
        return true;
    }
    for (const SectionDef& section : sections_) {
        if (label == section.title) {
            Expand(section.id);
            return true;
        }
        for (const auto& column : section.controls) {
            for (const Control& control : column) {
                // The kind is tested first because a field has no label function, and calling an
                // empty std::function throws.
                if (control.kind == Control::Kind::Button && control.label() == label) {
                    control.press();
                    return true;
                }
            }
        }
    }
    return false;
}

// Follows the drawing: the opener alone while the window is closed, otherwise every section title
// but the controls of the expanded section only. Fields carry no label and are left out.
std::vector<std::string> TestLevelsWindow::Labels() const {
    if (!showDebugControls) return {OPENER_LABEL};
    std::vector<std::string> out = {CLOSE_LABEL, version_};
    for (const SectionDef& section : sections_) {
        out.emplace_back(section.title);
        if (!IsExpanded(section.id)) continue;
        for (const auto& column : section.controls) {
            for (const Control& control : column) {
                if (control.label) out.push_back(control.label());
            }
        }
    }
    return out;
}

// ---- what the controls do ------------------------------------------------------------------------------------------

void TestLevelsWindow::UnlockTill() {
    // A negative number becomes 0 and one above the last level becomes the last level.
    const int till = std::clamp(NumberOrZero(levels), 0, TesterLevelProgress::LAST_LEVEL);
    TesterLevelProgress::LockAllLevels(TesterLevelProgress::LAST_LEVEL);
    // Unlock raises the highest unlocked level by a number, it does not set it. With the lock just
    // done level 1 is the highest, so "25" adds 24 and ends at 25; without the lock the 24 would
    // be added to the old progress.
    TesterLevelProgress::Unlock(till - 1);
    // Read back from the saved progress after the change, so the map centres on the level really
    // reached and not on the number typed.
    LevelSelectController::LastVisit = LevelPlayerPrefs::GetMaxUnlockedLevel();
}

void TestLevelsWindow::UnlockPlus() {
    TesterLevelProgress::Unlock(NumberOrZero(levels));
    LevelSelectController::LastVisit = LevelPlayerPrefs::GetMaxUnlockedLevel();
}

void TestLevelsWindow::AddCoins() {
    // Empty text and letters come out as 0 here and so end in the warning, which shows the text as
    // typed.
    const int gems = NumberOrZero(coins);
    if (gems <= 0) {
        engine::Log::Warning("Tester: no gems added for the amount '" + engine::Log::Escape(coins) + "'");
        return;
    }
    ItemManager::Instance()->AddGems(gems, ReasonLabel::Unknown);
}

void TestLevelsWindow::AddPiggyCoins() { GoldPiggyBankManager::Instance()->AddCoins(PIGGY_COINS); }

void TestLevelsWindow::ShowRewardedAd() {
    // No callbacks are passed, so nothing in this window reacts to the ad's outcome.
    Zorv::AdvManager::ShowRewardedVideo(Zorv::AdPlacement(REWARDED_PLACEMENT, ""), nullptr, nullptr);
}

void TestLevelsWindow::ShowInterstitialAd() {
    Zorv::AdvManager::Instance()->ShowInterstitial(Zorv::AdPlacement(INTERSTITIAL_PLACEMENT, ""), 0.0f, nullptr);
}

void TestLevelsWindow::NotificationTest() { StartSteps(NotificationTestSteps()); }

engine::Steps TestLevelsWindow::NotificationTestSteps() {
    Zorv::LocalNotifications* notifications = Zorv::LocalNotifications::Instance();
    // Test mode is set before the scheduler starts, and these steps do not switch it back off.
    notifications->isTest = true;
    notifications->Initialize();
    // Its start asks for the permission to post and then cancels every notification of the app: scheduled at once,
    // the test notification would go with them.
    co_await engine::While{[] {
        return platform::Notifications::Current().RequestStatus() == platform::NotificationPermission::RequestPending;
    }};
    co_await engine::NextFrame{};
    // Asked for again and not taken from the pointer above: the steps have waited for the tester's
    // answer and a frame more, and the scheduler may be gone by then.
    if (Zorv::LocalNotifications::HasInstance()) {
        Zorv::LocalNotifications::Instance()->ScheduleFullLife(NOTIFICATION_TEST_SECONDS);
    }
}

void TestLevelsWindow::ReloadMap() { engine::SceneManager::LoadSceneAsync(SceneList::MAP); }

void TestLevelsWindow::StartEndless() {
    if (!EndlessTreasureManager::HasInstance()) {
        engine::Log::Info("Tester: the endless treasure is not in this scene");
        return;
    }
    // The flag is set before the event is started, and stays set after it.
    EndlessTreasureManager::TestEndlessTreasure = true;
    EndlessTreasureManager::Instance()->StartEventForTesters();
}

void TestLevelsWindow::ToggleTimeSource() { TestLevels::ToggleDeviceTime(); }

std::string TestLevelsWindow::TimeButtonText() { return TestLevels::IS_DEVICE_TIME ? "UT" : "LT"; }

void TestLevelsWindow::ToggleGdpr() {
    TestUMP = !TestUMP;
    // Only switching on logs; the line shows the name of the object that carries the config
    // downloader.
    if (TestUMP) engine::Log::Info(Zorv::ConfigDownloader::Instance()->gameObject()->name());
}

void TestLevelsWindow::NewQuest() { ZorvQuestManager::Instance()->IntitializeNewQuest(); }

void TestLevelsWindow::RefreshQuest() { ZorvQuestManager::Instance()->RefreshQuest(); }

void TestLevelsWindow::CompleteQuest() {
    if (!ZorvQuestManager::HasInstance()) return;
    ZorvQuestManager* quests = ZorvQuestManager::Instance();
    // Taken by reference, since a copy would leave the quest's own counters as they were. Each
    // counter is set to its task's own target, whatever it had reached.
    for (ZorvQuestTask& task : quests->ActiveQuest().tasks) task.counter = task.endCounter;
    // Kept as a completed quest would be, so that a restart does not take the completion back.
    quests->Save();
}

void TestLevelsWindow::OpenConsole() { DebugConsoleManager::Open(); }

void TestLevelsWindow::UpdateTimeOffset() {
    // One unreadable field rejects all four, unlike the level and gem fields, where such text
    // counts as 0.
    if (!TestLevels::UpdateOffset(OffsetDays, OffsetHours, OffsetMinutes, OffsetSeconds)) {
        engine::Log::Warning("Tester: the time offset needs whole numbers in all four fields; nothing changed");
    }
}

void TestLevelsWindow::ResetOffset() {
    // The texts go first because UpdateTimeOffset reads its numbers from them; the shift is then
    // zero as well as switched off.
    OffsetDays = OffsetHours = OffsetMinutes = OffsetSeconds = "0";
    UpdateTimeOffset();
    TestLevels::UseOffset = false;
}

void TestLevelsWindow::ShowAchievementstest() { StartSteps(AchievementSteps()); }

engine::Steps TestLevelsWindow::AchievementSteps() {
    for (const std::string& id : Ids) {
        Zorv::ZorvGameServiceManager::Instance()->UnlockAchievement(id);
        // The wait follows each id, the last one too: with 11 ids the last is unlocked about 20 s
        // after the press and the steps end at about 22 s.
        co_await engine::Seconds{ACHIEVEMENT_GAP_SECONDS};
    }
}

// ---- drawing -----------------------------------------------------------------------------------------------------

void TestLevelsWindow::Draw() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    if (showDebugControls) {
        DrawWindow(display.x, display.y);
    } else {
        DrawOpener(display.x, display.y);
    }
}

void TestLevelsWindow::DrawOpener(float screenW, float screenH) {
    const TesterWindowLayout layout(static_cast<int>(screenW), static_cast<int>(screenH));
    const TesterRect rect = layout.Opener();
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(rect.x), static_cast<float>(rect.y)));
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(rect.w), static_cast<float>(rect.h)));
    // Pushed before Begin, which reads them: without padding and border the button fills the small
    // window to its edges.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground;
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.15f, 0.3f, 0.5f, 0.75f));
    if (ImGui::Begin("##TesterOpener", nullptr, flags)) {
        // Lives inside this block so that it ends before End: it puts back the font scale of the
        // current window, which must still be this one.
        const TesterFonts::Scope font(static_cast<float>(rect.h) * 0.6f);
        if (ImGui::Button(OPENER_LABEL, ImVec2(static_cast<float>(rect.w), static_cast<float>(rect.h)))) Open();
    }
    // ImGui wants End after every Begin, whatever Begin answered, so it stands outside the if.
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
}

void TestLevelsWindow::DrawWindow(float screenW, float screenH) {
    const TesterWindowLayout layout(static_cast<int>(screenW), static_cast<int>(screenH));
    const TesterRect rect = layout.Window();
    const float rowH = layout.RowHeight();
    ImGui::SetNextWindowPos(ImVec2(static_cast<float>(rect.x), static_cast<float>(rect.y)));
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(rect.w), static_cast<float>(rect.h)));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, TesterWindowLayout::SCROLLBAR_SIZE);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(6.0f, 2.0f));
    // Opaque, so that the labels read over any screen of the game.
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.08f, 0.09f, 0.12f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.15f, 0.3f, 0.5f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.22f, 0.42f, 0.68f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.3f, 0.52f, 0.8f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0.2f, 0.22f, 0.28f, 1.0f));
    // The scrollbar is always there, so the usable width stays the same when a longer section is
    // expanded.
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_AlwaysVerticalScrollbar;
    // Made before Begin, so it sets the title bar's font without scaling any window. It lives to
    // the end of the method, after End, while the scopes inside nest within it.
    const TesterFonts::Scope titleFont(layout.ControlFontSize(3));
    if (ImGui::Begin(WINDOW_TITLE, nullptr, flags)) {
        const float fullW = ImGui::GetContentRegionAvail().x;
        {
            const TesterFonts::Scope font(layout.HeaderFontSize(3));
            // Only the flag changes here; the rest of the window is still drawn in this frame.
            if (ImGui::Button(CLOSE_LABEL, ImVec2(fullW, rowH))) Close();
        }
        ImGui::TextDisabled("%s", version_.c_str());
        for (const SectionDef& section : sections_) {
            if (section.id != Section::Developer) ImGui::Dummy(ImVec2(0.0f, 2.0f));
            {
                // Every header in the same size, whatever the columns of its section.
                const TesterFonts::Scope font(layout.HeaderFontSize(3));
                ImGui::PushStyleColor(ImGuiCol_Button, IsExpanded(section.id) ? ImVec4(0.45f, 0.3f, 0.05f, 1.0f)
                                                                              : ImVec4(0.25f, 0.25f, 0.3f, 1.0f));
                // Expand sets and does not toggle, so a tap on the expanded header leaves it
                // expanded.
                if (ImGui::Button(section.title, ImVec2(fullW, rowH))) Expand(section.id);
                ImGui::PopStyleColor();
            }
            // Asked after the button, so a tapped section appears in the same frame. One above it
            // has already been drawn: on a tap from GENERAL to EVENTS both show for one frame,
            // then EVENTS alone.
            if (IsExpanded(section.id)) DrawSection(section, screenW, screenH);
        }
    }
    ImGui::End();
    // Must match the pushes above, five colours and two variables; the header colour is popped
    // within the loop.
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar(2);
}

void TestLevelsWindow::DrawSection(const SectionDef& section, float screenW, float screenH) {
    const TesterWindowLayout layout(static_cast<int>(screenW), static_cast<int>(screenH));
    const TesterFonts::Scope font(layout.ControlFontSize(section.columns));
    const float colW = layout.ColumnWidth(section.columns);
    const float rowH = layout.RowHeight();
    // Runs on across the columns and does not restart in each, because it is the ImGui id of the
    // control: two fields with the same number would count as one.
    int index = 0;
    for (size_t c = 0; c < section.controls.size(); ++c) {
        // A group counts as one item, so the next column starts beside the whole previous column,
        // at its top, and not beside its last control.
        if (c > 0) ImGui::SameLine();
        ImGui::BeginGroup();
        for (const Control& control : section.controls[c]) DrawControl(control, index++, colW, rowH);
        ImGui::EndGroup();
    }
}

void TestLevelsWindow::DrawControl(const Control& control, int index, float width, float rowH) {
    ImGui::PushID(index);
    // With a row of 40 pixels a caption is 20 high, a button 40 and a time display 60.
    const float height = rowH * control.rows;
    switch (control.kind) {
        case Control::Kind::Button: {
            // "###" keeps the id of a button whose label changes (the switches show their state).
            const std::string label = control.label() + "###button";
            // The effect runs in the middle of the draw, with this window and id still open.
            if (ImGui::Button(label.c_str(), ImVec2(width, height))) control.press();
            break;
        }
        case Control::Kind::Field:
        case Control::Kind::Caption: {
            // An ImGui text field has no height of its own to set: it is the font size plus the
            // padding above and below. Height 40 with a font of 20 gives a padding of 10; the
            // floor of 1 keeps it positive when the font is as tall as the row, and the field then
            // grows a little past it.
            const float pad = std::max((height - ImGui::GetFontSize()) / 2.0f, 1.0f);
            ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4.0f, pad));
            ImGui::SetNextItemWidth(width);
            if (control.kind == Control::Kind::Field) {
                ImGui::InputText("##field", control.text);
            } else {
                // A caption looks like a field, but what is typed into it is dropped.
                captionScratch_ = control.label();
                ImGui::InputText("##caption", &captionScratch_, ImGuiInputTextFlags_ReadOnly);
            }
            ImGui::PopStyleVar();
            break;
        }
        case Control::Kind::Display: {
            const std::string text = control.label();
            // A child window gives the text a fixed box, so a long time text is cut at its edge
            // and does not push the controls below it. EndChild is due whatever BeginChild
            // answers.
            ImGui::BeginChild("##display", ImVec2(width, height), true, ImGuiWindowFlags_NoScrollbar);
            // Zero wraps at the right edge of the box.
            ImGui::PushTextWrapPos(0.0f);
            ImGui::TextUnformatted(text.c_str());
            ImGui::PopTextWrapPos();
            ImGui::EndChild();
            break;
        }
    }
    ImGui::PopID();
}

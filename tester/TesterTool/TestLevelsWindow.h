#pragma once
// The tester tool window: a "^" button at the right edge opens a window over the game through which a tester jumps
// through the level progression, adds gems and piggy-bank coins, ends or changes the level in play, asks for ads,
// notifications, quests, achievements and the endless-treasure event, opens the debug console and shifts or
// replaces the clock that every timed feature reads (TestLevels' switches). Drawn with ImGui, only while its object
// is active (the debug-tools object shows it in tester mode).
//
// Every control is a row of the table Sections() gives, and the window draws that table; Press(label) presses a
// button of it exactly as a tap does, so the table is also what the tests drive.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Steps.h"

class TestLevelsWindow : public engine::Component {
public:
    static constexpr const char* WINDOW_TITLE = "Tester Tool";
    static constexpr const char* OPENER_LABEL = "^";
    static constexpr const char* CLOSE_LABEL = "TESTER TOOL - CLOSE";
    static constexpr const char* VERSION_PREFIX = "3.8-";
    static constexpr int VERSION_CODE = 138;
    static constexpr int PIGGY_COINS = 25;
    static constexpr float ACHIEVEMENT_GAP_SECONDS = 2.0f;
    static constexpr const char* REWARDED_PLACEMENT = "Test rewarded";
    static constexpr const char* INTERSTITIAL_PLACEMENT = "Test intersitial";
    /// Seconds ahead the test notification asks for (the scheduler's test mode makes it its own 10 s).
    static constexpr int NOTIFICATION_TEST_SECONDS = 5;
    /// Generic achievement ids, unlocked in this order by "Achievements\nComplete".
    static const std::vector<std::string> Ids;

    enum class Section { General, Events, Console, Developer };

    struct Control {
        enum class Kind { Button, Field, Caption, Display };
        Kind kind = Kind::Button;
        /// The text shown (a button's label, a caption's or a display's text).
        std::function<std::string()> label;
        /// A button's effect.
        std::function<void()> press;
        /// A field's text.
        std::string* text = nullptr;
        /// Height in control rows.
        float rows = 1.0f;
    };
    struct SectionDef {
        Section id;
        const char* title;
        int columns;
        std::vector<std::vector<Control>> controls;  ///< per column, top to bottom
    };

    // ---- state ------------------------------------------------------------------------------------------------
    /// The window is open.
    bool showDebugControls = false;
    /// The level-number and gem-amount fields.
    std::string levels = "0";
    std::string coins = "0";
    /// The time shift as typed; the shift itself lives in TestLevels, process-wide.
    static inline std::string OffsetDays = "0";
    static inline std::string OffsetHours = "0";
    static inline std::string OffsetMinutes = "0";
    static inline std::string OffsetSeconds = "0";
    /// The consent-test switch shown on the "GDPR" button; nothing else reads it.
    static inline bool TestUMP = false;

    // ---- the window ---------------------------------------------------------------------------------------------
    void Open() { showDebugControls = true; }
    void Close() { showDebugControls = false; }
    /// Expands one section and collapses the others.
    void Expand(Section section) { expanded_ = section; }
    /// Collapses every section.
    void ResetAllBlock() { expanded_.reset(); }
    bool IsExpanded(Section section) const { return expanded_ == section; }
    const std::vector<SectionDef>& Sections() const { return sections_; }
    /// Presses the button whose label reads `label` (in any section); false when there is none.
    bool Press(std::string_view label);
    /// Every label the window shows now, in drawing order (buttons, captions and displays).
    std::vector<std::string> Labels() const;

    /// The version label's text ("3.8-138" unless replaced).
    const std::string& VersionText() const { return version_; }
    void VersionName(std::string text) { version_ = std::move(text); }

    // ---- what the controls do ------------------------------------------------------------------------------------
    /// "Unlock\nTill": levels 1 .. the level field's number end unlocked with a score of 100, the rest locked; the
    /// map centres on the highest. An unreadable field counts as 0.
    void UnlockTill();
    /// "Unlock +": the highest unlocked level rises by the level field's number; the map centres on it.
    void UnlockPlus();
    /// "Add Coins": the gem field's number of gems (an unreadable field counts as 0, and 0 or less adds none).
    void AddCoins();
    void AddPiggyCoins();
    void ShowRewardedAd();
    void ShowInterstitialAd();
    /// "Notification\nTest": the scheduler in its test mode (every notification 10 s after it is scheduled), started,
    /// and the lives-full reminder scheduled once its start is through.
    void NotificationTest();
    void ReloadMap();
    void StartEndless();
    /// The clock-source button: the device clock instead of the corrected one, or back.
    void ToggleTimeSource();
    /// "UT" while the device clock is in use, "LT" while the corrected clock is.
    static std::string TimeButtonText();
    void ToggleGdpr();
    void NewQuest();
    void RefreshQuest();
    void CompleteQuest();
    void OpenConsole();
    /// "Update Offset": the four offset fields as the clock's shift, when all read as whole numbers.
    void UpdateTimeOffset();
    /// "Reset Offset": fields back to "0", no shift, shift off.
    void ResetOffset();
    /// Unlocks each of Ids in turn, 2 s of game time apart.
    void ShowAchievementstest();
    /// Does nothing (the mediation test suite is not part of this game).
    void ShowMediationTestSuite() {}

    /// One frame of the window (ImGui).
    void Draw();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildSections();
    engine::Steps AchievementSteps();
    engine::Steps NotificationTestSteps();
    void DrawOpener(float screenW, float screenH);
    void DrawWindow(float screenW, float screenH);
    void DrawSection(const SectionDef& section, float screenW, float screenH);
    void DrawControl(const Control& control, int index, float width, float rowH);

    std::vector<SectionDef> sections_;
    std::optional<Section> expanded_ = Section::General;
    std::string version_;
    int drawer_ = -1;
    std::string captionScratch_;
};

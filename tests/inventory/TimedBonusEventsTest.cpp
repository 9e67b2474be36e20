// The timed bonus events and their fill bar: an event without a stored time is due, a reset one waits its 1,000 s
// (stored in a form every device reads back), an unreadable stored time counts as missing, and the bar shows the
// wait and switches its objects on once the event is due.
#include <string>

#include "InventoryTestSupport.h"
#include "Scripts/BonusFillUI.h"
#include "Scripts/TimelyEventsManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"

namespace inventory_test {
namespace {

using Events = TimelyEventsManager::BonusEvents;
// The manager's static calls take the event as a plain int, while the bar's field takes the enum,
// so the cast is done once here.
constexpr int LIFE = static_cast<int>(Events::Life);

// Adds to the inventory fixture a hand-built bar whose parts the tests read directly. The pointers
// below stay null until Bar() has run.
class TimedBonusEventsTest : public InventoryTest {
protected:
    /// A bar for the Life event with a fill image, a text and, when asked, one object to show.
    BonusFillUI* Bar(bool withObject) {
        engine::GameObject* go = engine::GameObject::Create("LifeBonus");
        image = go->AddComponent<engine::Image>();
        engine::GameObject* label = engine::GameObject::Create("Text", go->transform());
        text = label->AddComponent<engine::Text>();
        // The fields are filled right after AddComponent, before the test steps the host, so the
        // bar's first frame already finds its event, image and text.
        auto* bar = go->AddComponent<BonusFillUI>();
        bar->bonusEvent = Events::Life;
        bar->image = image;
        bar->text = text;
        if (withObject) {
            // Only this branch sets the list. With false, shown stays null and the bar keeps the
            // list it was created with.
            shown = engine::GameObject::Create("Glow", go->transform());
            bar->animatedObjToActivate = std::vector<engine::Ref<engine::GameObject>>{shown};
        }
        return bar;
    }

    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    engine::GameObject* shown = nullptr;
};

TEST_F(TimedBonusEventsTest, WithoutAStoredTimeTheLifeEventIsDueAndTheBarIsFull) {
    EXPECT_TRUE(TimelyEventsManager::CheckVisibility(LIFE));
    // None has no wait of its own, so a check for it passes just like an event that is due.
    EXPECT_TRUE(TimelyEventsManager::CheckVisibility(static_cast<int>(Events::None)));
    Bar(false);
    host().Step(2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(text->text(), "Ready");
}

// Follows one wait from reset to due. The stored 12:16:40 is the reset moment of 12:00:00 plus
// 1,000 s, which is 16 min 40 s.
TEST_F(TimedBonusEventsTest, AResetEventWaitsItsDelayWhileTheBarFillsAndCountsDown) {
    TimelyEventsManager::ResetTime(LIFE);
    EXPECT_FALSE(TimelyEventsManager::CheckVisibility(LIFE));
    // Stored in the invariant ISO form, the same on every device.
    EXPECT_EQ(engine::ObscuredPrefs::GetString(TimelyEventsManager::PPKeys::LIFE_KEY),
              "2024-03-10T12:16:40+00:00");
    Bar(true);
    host().Step(2);
    // The tolerance of 1e-4 is 0.1 s of the 1,000 s wait, which leaves room for the frames stepped
    // since the reset.
    EXPECT_NEAR(image->fillAmount(), 0.0f, 1e-4);
    EXPECT_FALSE(shown->activeSelf());
    Advance(500.0);
    host().Step();
    // 500 of 1,000 s have passed, so the fill is 0.5, and the remaining 500 s read as 8 min 20 s.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4);
    EXPECT_EQ(text->text(), "08:20");
    Advance(500.0);
    host().Step();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_TRUE(shown->activeSelf());
    // One step after the wait ends the countdown is blank. "Ready" is what the test above sees on
    // a bar that was due from the start.
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(TimelyEventsManager::CheckVisibility(LIFE));
}

TEST_F(TimedBonusEventsTest, TheStoredTimeIsReadBackInTheNextRun) {
    TimelyEventsManager::ResetTime(LIFE);
    // Taken before the relaunch and compared without tolerance afterwards, so the stored text has
    // to give back exactly the same moment.
    const Zorv::DateTime due = TimelyEventsManager::GetNextFireTime(LIFE);
    Relaunch();
    EXPECT_EQ(TimelyEventsManager::GetNextFireTime(LIFE), due);
    EXPECT_FALSE(TimelyEventsManager::CheckVisibility(LIFE));
}

// One text put under the Life key. due is the expected answer of CheckVisibility, and warned tells
// whether that check must log the unreadable-time warning.
struct StoredTextCase {
    const char* name;
    const char* text;
    bool due;
    bool warned;
};

class StoredTimeTest : public TimedBonusEventsTest, public ::testing::WithParamInterface<StoredTextCase> {};

TEST_P(StoredTimeTest, AStoredTimeIsReadInEitherFormAndAnUnreadableOneCountsAsMissing) {
    // Writes the raw text straight under the key instead of going through ResetTime, since
    // ResetTime could only produce the current form.
    engine::ObscuredPrefs::SetString(TimelyEventsManager::PPKeys::LIFE_KEY, GetParam().text);
    EXPECT_EQ(TimelyEventsManager::CheckVisibility(LIFE), GetParam().due);
    // The single check above must warn exactly once, and a readable time must not warn at all.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the stored time of LIFE_KEY is unreadable"),
              GetParam().warned ? 1 : 0);
}

// The readable cases lie one hour either side of the test clock's noon: 13:00 and 1:00:00 PM are
// ahead and not due, 11:00 is past and due. An unreadable text is due as well, so a damaged value
// can't block the bonus for good.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTimeTest,
    ::testing::Values(StoredTextCase{"IsoAhead", "2024-03-10T13:00:00+00:00", false, false},
                      StoredTextCase{"IsoPast", "2024-03-10T11:00:00Z", true, false},
                      StoredTextCase{"OlderGeneralFormAhead", "3/10/2024 1:00:00 PM", false, false},
                      StoredTextCase{"Garbage", "next tuesday", true, true},
                      StoredTextCase{"Empty", "", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedBonusEventsTest, ABarWithoutAnEventOrForAnEventOutsideTheTableSwitchesItselfOff) {
    BonusFillUI* bar = Bar(false);
    // Overrides the Life event that Bar() set. This has to happen before the first step, because
    // the bar judges its event while the host steps.
    bar->bonusEvent = Events::None;
    host().Step(2);
    EXPECT_FALSE(bar->enabled());
    // The message begins with the name of the bar's object, "LifeBonus", as given in Bar().
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "LifeBonus Only one event should be set."), 1);

    // A number outside the table is not due, unlike None or an event without a stored time, which
    // both are.
    EXPECT_FALSE(TimelyEventsManager::CheckVisibility(7));
    TimelyEventsManager::ResetTime(-1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "TimelyEventsManager.ResetTime: no event -1"), 1);
}

// The object is destroyed in the middle of the wait, while the bar still lists it, and the bar
// must carry on to the end of its countdown.
TEST_F(TimedBonusEventsTest, ADestroyedObjectIsDroppedFromTheListAndTheBarGoesOn) {
    TimelyEventsManager::ResetTime(LIFE);
    BonusFillUI* bar = Bar(true);
    host().Step(2);
    engine::Object::Destroy(shown);
    host().Step(2);
    // The destroyed object was the only entry, and with it gone the list itself tests false rather
    // than holding a dead reference.
    EXPECT_FALSE(bar->animatedObjToActivate);
    Advance(1000.0);
    host().Step(2);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(text->text(), "Ready");
}

}  // namespace
}  // namespace inventory_test

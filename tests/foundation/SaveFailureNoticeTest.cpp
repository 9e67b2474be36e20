// The player hears once, in the game's own dialog, that the progress cannot be saved; play goes on under it.
#include <gtest/gtest.h>

#include <string>

#include "../engine/PrefsTestSupport.h"
#include "../ui/UiTestSupport.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/SaveFailureNotice.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogButton.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace {

class SaveFailureNoticeTest : public ui_test::UiTest {
protected:
    SaveFailureNoticeTest() {
        StartServices();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
    }

    /// The dialogs standing now whose text is the notice.
    int NoticesShown() {
        // Compares whole texts with the English message, so a notice in another language would
        // count as none. Each match adds 1.
        int count = 0;
        for (ZorvDialogUI* dialog : engine::FindObjectsOfType<ZorvDialogUI>()) {
            for (engine::Text* text : dialog->gameObject()->GetComponentsInChildren<engine::Text>()) {
                count += text->text() == SaveFailureNotice::Message("EN");
            }
        }
        return count;
    }
};

// Takes one failure from start to end: refused save, notice, tap, second refusal without a notice,
// and recovery once the file is free.
TEST_F(SaveFailureNoticeTest, ARefusedSaveOpensTheNoticeOnceAndTimeGoesOn) {
    const std::string db = (host.DataDir() / engine::PlayerPrefs::FILE_NAME).string();
    host.Step(5);
    EXPECT_EQ(NoticesShown(), 0);
    {
        // Another writer holds the file: every save of this stretch fails.
        prefstest::RawDb other(db);
        // Takes SQLite's write lock at once, without writing anything, and holds it until the
        // ROLLBACK.
        other.Exec("BEGIN IMMEDIATE");
        engine::PlayerPrefs::SetInt("progress", 2);
        EXPECT_FALSE(engine::PlayerPrefs::Save());
        StepSeconds(1.0);
        // Stops the test if no dialog stands, since front() on an empty list below would be
        // undefined behaviour.
        ASSERT_EQ(NoticesShown(), 1);
        EXPECT_GT(engine::Time::timeScale(), 0.0f) << "the game plays on";
        ZorvDialogUI* notice = engine::FindObjectsOfType<ZorvDialogUI>().front();
        ASSERT_EQ(notice->Buttons().size(), 1u);
        Tap(notice->Buttons().front());
        StepSeconds(0.5);
        EXPECT_EQ(NoticesShown(), 0);

        // A new value, so the second refusal concerns fresh progress and the final read can tell
        // it from the 2 before.
        engine::PlayerPrefs::SetInt("progress", 3);
        EXPECT_FALSE(engine::PlayerPrefs::Save());
        StepSeconds(1.0);
        EXPECT_EQ(NoticesShown(), 0) << "told once a session";
        other.Exec("ROLLBACK");
    }
    // Nothing calls Save any more. The wait is one second longer than the retry interval, so it is
    // the store's own retry that has to succeed and end the failing state.
    StepSeconds(engine::PlayerPrefs::RETRY_INTERVAL_SECONDS + 1.0);
    EXPECT_FALSE(engine::PlayerPrefs::SaveFailing());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("progress"), 3);
}

TEST(SaveFailureNoticeMessage, EveryLanguageOfTheTableHasItsOwnTextAndOthersGetEnglish) {
    const char* codes[] = {"FR", "DE", "IT", "ZH", "JA", "KO", "TR", "ES", "PT", "RU", "NL", "DA", "SV", "NB", "FI"};
    for (const char* code : codes) {
        // An unknown code gets the English text, so a language missing from the table would show
        // here as equal to it.
        EXPECT_NE(SaveFailureNotice::Message(code), SaveFailureNotice::Message("EN")) << code;
    }
    EXPECT_EQ(SaveFailureNotice::Message("XX"), SaveFailureNotice::Message("EN"));
}

}  // namespace

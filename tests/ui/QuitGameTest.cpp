// The exit question on the back key, its answers, and the publisher page it may open.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/Helper/QuitGame.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogButton.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "engine/scene/Resources.h"

namespace {

// Drives the exit question the way a player does: a back key press goes in, frames are stepped,
// and the dialog, the log, the time scale and the quit request are read afterwards. The set-up
// starts the services and creates the dialog prefab before QuitGame is added, because the question
// is shown through that dialog. The last test replaces QuitGame's two static hooks, so addresses
// are recorded instead of opened.
class QuitGameTest : public ui_test::UiTest {
protected:
    QuitGameTest() {
        StartServices();
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
        quit = ReferenceCanvas("Home")->gameObject()->AddComponent<QuitGame>();
        StepSeconds(0.7);  // the back key is blocked for a moment once its stack exists
    }

    void Back() {
        input.Back();
        // Gives the question time to open or close, so a caller can check the settled state and
        // press again at once.
        StepSeconds(0.7);
    }

    QuitGame* quit = nullptr;
};

TEST_F(QuitGameTest, BackOpensTheQuestionAndASecondBackAnswersNo) {
    Back();
    ASSERT_TRUE(quit->myDialog);
    // Keeps its own reference to this dialog; it reads as false once the dialog is destroyed,
    // whatever myDialog holds by then.
    engine::Ref<ZorvDialogUI> dialog = quit->myDialog;
    EXPECT_EQ(dialog->mainText->text(), "Do you really want to exit?");
    EXPECT_EQ(dialog->titleText->text(), "Plinkory");
    ASSERT_EQ(dialog->Buttons().size(), 2u);
    EXPECT_EQ(dialog->Buttons()[0]->myText->text(), "Yes");
    EXPECT_EQ(dialog->Buttons()[1]->myText->text(), "No");
    EXPECT_FALSE(dialog->closeButton->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the game stands still behind the question";

    Back();
    EXPECT_EQ(log.Count("No button clicked. Closing popup."), 1);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(host.app().quitRequested());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    Back();
    EXPECT_TRUE(quit->myDialog) << "the next press asks again";
}

TEST_F(QuitGameTest, BackThenYesQuitsTheApp) {
    Back();
    ASSERT_TRUE(quit->myDialog);
    Tap(quit->myDialog->Buttons()[0]);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Quitting Application"), 1);
    EXPECT_TRUE(host.app().quitRequested());
}

TEST_F(QuitGameTest, AnyOtherAnswerIsLoggedWithItsText) {
    Back();
    // Calls the handler directly with a text that neither button carries, the one way here to
    // reach the branch for other answers.
    quit->myDialog->ButtonClicked("Peut-être");
    EXPECT_EQ(log.Count("Quit Game: Closed with button Text = Peut-être"), 1);
}

TEST_F(QuitGameTest, LeavingTheScreenRemovesTheQuestionSilently) {
    Back();
    engine::Ref<ZorvDialogUI> dialog = quit->myDialog;
    ASSERT_TRUE(dialog);
    quit->gameObject()->SetActive(false);
    StepSeconds(0.7);
    EXPECT_FALSE(dialog);
    // These three counts cover the log lines the other tests expect for No, Yes and another
    // answer, so none of those paths ran.
    EXPECT_EQ(log.Count("No button clicked"), 0);
    EXPECT_EQ(log.Count("Quitting Application"), 0);
    EXPECT_EQ(log.Count("Quit Game: Closed"), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(QuitGameTest, ThePublisherPageIsOpenedOnlyFromAStoreOrSecureAddress) {
    struct Case {
        const char* configured;
        const char* opened;
    };
    // Accepted addresses come back unchanged, and the upper-case HTTPS entry shows that the scheme
    // is matched without regard to case. An empty or refused address gives the default page.
    const Case cases[] = {
        {"", QuitGame::DEFAULT_PLAY_STORE},
        {"market://search?q=pub:Other", "market://search?q=pub:Other"},
        {"https://play.google.com/store/apps/dev?id=1", "https://play.google.com/store/apps/dev?id=1"},
        {"HTTPS://play.google.com/store", "HTTPS://play.google.com/store"},
        {"http://play.google.com/store", QuitGame::DEFAULT_PLAY_STORE},
        {"file:///etc/passwd", QuitGame::DEFAULT_PLAY_STORE},
        {"javascript:alert(1)", QuitGame::DEFAULT_PLAY_STORE},
        {"intent://scan#Intent;end", QuitGame::DEFAULT_PLAY_STORE},
        {"https://evil.example/ x", QuitGame::DEFAULT_PLAY_STORE},
    };
    std::vector<std::string> opened;
    QuitGame::openUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const Case& c : cases) {
        const std::string configured = c.configured;
        // The hook holds its own copy of the text, so it does not depend on the loop variable.
        QuitGame::remoteDevUrl = [configured] { return configured; };
        EXPECT_EQ(QuitGame::PLAY_STORE(), c.opened) << c.configured;
        quit->OpenDevPage();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back(), c.opened);
    }
}

}  // namespace

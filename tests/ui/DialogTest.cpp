// Message dialogs and the pack offer, built from their prefabs and answered through the pointer: stacking, the
// reported button text, the opener's group, game time under a dialog, and the crossed-out former price.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ZorvLib/Lib/Singletons/TimeScalor.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialog.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogButton.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvDialogUI.h"
#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvPackDialogUI.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using ui_test::UiTest;

/// How long a panel takes to pop in or out, with a margin.
constexpr double POP = 0.5;

// GoogleTest builds a new fixture for each test, so each body starts with its own services and its
// own dialog root. Tests reach the root through `dialogs`, open panels with Ask or Offer, and then
// answer them by a tap or by calling the handler directly.
class DialogTest : public ui_test::UiTest {
protected:
    DialogTest() {
        StartServices();
        // The prefab has to be instantiated before Instance() is read on the next line, because
        // that is what puts the dialog root in place.
        engine::Resources::Instantiate(ZorvDialogPrefabs::DIALOG);
        dialogs = ZorvDialog::Instance();
    }

    // By default a panel locks no group, stops game time and shows no close button. The result is
    // a plain pointer, so a test that looks at the panel after its end must wrap it in an
    // engine::Ref, which turns false once the panel is destroyed.
    ZorvDialogUI* Ask(const std::vector<std::string>& buttons, engine::CanvasGroup* parent = nullptr,
                      bool stopTime = true, bool close = false) {
        return dialogs->Show("Do you really want to exit?", "Plinkory", buttons, close, nullptr, parent, stopTime);
    }

    /// The panel's button labelled `text` (null when none).
    static Zorv::ZorvDialogButton* Button(ZorvDialogUI* dialog, const std::string& text) {
        // A button without a label is skipped, and the text must match exactly. If two buttons
        // carry the same text, the first in the panel's order is returned.
        for (Zorv::ZorvDialogButton* b : dialog->Buttons()) {
            if (b->myText && b->myText->text() == text) return b;
        }
        return nullptr;
    }

    ZorvDialog* dialogs = nullptr;
};

TEST_F(DialogTest, TwoDialogsStandAtOnceAndTheNewerEndsFirst) {
    // Both are held as Ref because the test asks later, when a panel may already be destroyed,
    // whether it is still there.
    engine::Ref<ZorvDialogUI> older = Ask({"Yes", "No"});
    engine::Ref<ZorvDialogUI> newer = Ask({"OK"});
    ASSERT_TRUE(older && newer);
    // A later sibling is drawn over an earlier one, so this order is what puts the newer panel on
    // top for the tap below.
    EXPECT_GT(newer->transform()->GetSiblingIndex(), older->transform()->GetSiblingIndex());
    StepSeconds(POP);

    std::vector<std::string> reports;
    older->SubscribeClosed(&reports, [&](const std::string& t) { reports.push_back("older:" + t); });
    // The first argument is only the subscriber's key. `&reports + 1` is a second, distinct
    // address used to tell the two subscriptions apart; it is never dereferenced.
    newer->SubscribeClosed(&reports + 1, [&](const std::string& t) { reports.push_back("newer:" + t); });

    // Both panels put their first button in the same place: the tap reaches the one on top.
    Tap(Button(newer.get(), "OK"));
    // Checked before any wait, so the report must come with the tap and not with the panel's later
    // destruction.
    EXPECT_EQ(reports, (std::vector<std::string>{"newer:OK"}));
    StepSeconds(POP);
    // The older panel still holds game time stopped here, so this also shows that popping out and
    // being destroyed do not depend on the time scale.
    EXPECT_FALSE(newer);
    ASSERT_TRUE(older);
    EXPECT_TRUE(older->gameObject()->activeSelf());

    Tap(Button(older.get(), "No"));
    StepSeconds(POP);
    EXPECT_EQ(reports, (std::vector<std::string>{"newer:OK", "older:No"}));
    EXPECT_FALSE(older);
}

TEST_F(DialogTest, TheOpenerHearsTheTextOfThePressedButtonAndTheDialogEndsOnce) {
    std::vector<std::string> heard;
    // This event sits on the dialog root and passes the dialog's message along with the button
    // text, while SubscribeClosed on a panel passes the button text alone.
    dialogs->Closed.Add(&heard, [&](const std::string& text, const std::string& button) {
        heard.push_back(text + "|" + button);
    });
    ZorvDialogUI* dialog = Ask({"Yes", "", "No"});
    ASSERT_EQ(dialog->Buttons().size(), 2u) << "an empty text makes no button";
    std::vector<std::string> reported;
    dialog->SubscribeClosed(&reported, [&](const std::string& t) { reported.push_back(t); });
    StepSeconds(POP);

    Tap(Button(dialog, "No"));
    // No wait stands between the two presses, so the panel is still popping out when "Yes" fires.
    // FireClick goes past the pointer, which means the panel itself must ignore the second answer:
    // both lists below keep their single "No" entry.
    Button(dialog, "Yes")->FireClick();
    StepSeconds(POP);
    EXPECT_EQ(reported, (std::vector<std::string>{"No"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"Do you really want to exit?|No"}));
}

TEST_F(DialogTest, TheOpenersGroupIsLockedUntilTheDialogEndsEitherWay) {
    auto* screen = ReferenceCanvas("Screen")->gameObject()->AddComponent<engine::CanvasGroup>();
    ZorvDialogUI* byButton = Ask({"OK"}, screen);
    EXPECT_FALSE(screen->interactable());
    // The handler is called directly and no frame is stepped before the next check, so the group
    // must be unlocked within the call, not when the panel has gone.
    byButton->ButtonClicked("OK");
    EXPECT_TRUE(screen->interactable());

    // The same group is locked a second time with no frame in between, so a leftover from the
    // first dialog must not keep it locked or open it early.
    ZorvDialogUI* byClose = Ask({"OK"}, screen);
    EXPECT_FALSE(screen->interactable());
    byClose->Close();
    EXPECT_TRUE(screen->interactable()) << "closing without a report gives the screen back too";
    StepSeconds(POP);
}

TEST_F(DialogTest, TheCloseButtonReportsTheEmptyTextOnceAndGivesTimeBack) {
    engine::Ref<ZorvDialogUI> dialog = Ask({}, nullptr, true, true);
    EXPECT_TRUE(dialog->Buttons().empty());
    // Checked with ASSERT because the following lines dereference the button; a failure here ends
    // the test instead of crashing it.
    ASSERT_TRUE(dialog->closeButton);
    EXPECT_TRUE(dialog->closeButton->gameObject()->activeInHierarchy());
    std::vector<std::string> reports;
    dialog->SubscribeClosed(&reports, [&](const std::string& text) { reports.push_back(text); });
    StepSeconds(POP);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Tap(dialog->closeButton.get());
    Tap(dialog->closeButton.get());
    StepSeconds(POP);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(reports, std::vector<std::string>{""}) << "no button pressed, said once";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    ZorvDialogUI* noClose = Ask({"OK"});
    // A panel asked for without a close button still owns one, only switched off, so the pointer
    // can be followed here.
    EXPECT_FALSE(noClose->closeButton->gameObject()->activeSelf());
}

TEST_F(DialogTest, ADialogStopsGameTimeWhileItStandsUnlessAskedNotTo) {
    ZorvDialogUI* stopping = Ask({"OK"});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    stopping->ButtonClicked("OK");
    StepSeconds(POP);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    // The last argument turns off the time stop, so the scale must read 1 while the panel stands
    // as well as after it has gone.
    ZorvDialogUI* running = Ask({"OK"}, nullptr, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    running->ButtonClicked("OK");
    StepSeconds(POP);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DialogTest, ADialogThatLetsTimeRunLeavesAPausedGamePausedWhenItCloses) {
    // The stop belongs to someone other than the dialog. Closing the notice must therefore not
    // restart time: the scale stays 0 until the matching StartTime below.
    Zorv::TimeScalor::Instance()->StopTime();  // the pause menu
    ZorvDialogUI* notice = Ask({"OK"}, nullptr, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    notice->ButtonClicked("OK");
    StepSeconds(POP);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Zorv::TimeScalor::Instance()->StartTime();  // leaving the pause menu
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DialogTest, TwoStackedStoppingDialogsKeepTimeStoppedUntilBothAreGone) {
    // Set before the first dialog opens, and different from 1, so the test can tell restoring the
    // former scale from resetting it. The scale goes 0.5, then 0 with two dialogs, still 0 with
    // one, and 0.5 again when none is left.
    engine::Time::SetTimeScale(0.5f);
    ZorvDialogUI* first = Ask({"OK"});
    ZorvDialogUI* second = Ask({"OK"});
    second->ButtonClicked("OK");
    StepSeconds(POP);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    first->ButtonClicked("OK");
    StepSeconds(POP);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(DialogTest, UpdateTextAndIconFillThePanel) {
    engine::SpritePtr warning = engine::SpriteLibrary::Load("Icons/Warning");
    ZorvDialogUI* dialog = dialogs->Show("Saving…", "Cloud", {"OK"}, false, warning, nullptr, true);
    EXPECT_EQ(dialog->icon->sprite(), warning);
    EXPECT_EQ(dialog->titleText->text(), "Cloud");
    dialog->UpdateText("Saved");
    EXPECT_EQ(dialog->mainText->text(), "Saved");
}

// Runs on the plain UiTest fixture because DialogTest would already have put a dialog root in
// place. The root has no parent right after AddComponent; the move happens during the first
// stepped frame.
TEST_F(UiTest, ADialogRootWithoutAParentGoesUnderTheFirstCanvasOnItsFirstFrame) {
    engine::Canvas* scene = ReferenceCanvas("Scene");
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Dialogs");
    root->AddComponent<ZorvDialog>();
    EXPECT_EQ(root->transform()->parent(), nullptr);
    host.Step();
    EXPECT_EQ(root->transform()->parent(), scene->transform());
}

class PackDialogTest : public DialogTest {
protected:
    // These amounts feed the texts checked below. With a life cap of 5, three hearts must give "5"
    // as the old count and 5 + 3 = "8" as the new one.
    ZorvPackDialogUI* Offer(const std::string& price, const std::string& regular) {
        PackOffer::Currency reward;
        reward.Hearts = 3;
        reward.Bomb = 2;
        reward.Colorful = 1;
        reward.InfiniteLifeHours = 2;
        return dialogs->ShowBoost(PackOffer::PackType::WELCOME, nullptr, "Everything to start", reward, "Welcome Pack",
                                  price, regular);
    }
};

TEST_F(PackDialogTest, TheOfferShowsWhatThePackGrantsAndMarksItSeen) {
    std::vector<PackOffer::PackType> seen;
    PackOffer::setPackSeen = [&](PackOffer::PackType pack) { seen.push_back(pack); };
    PackOffer::capOfLife = [] { return 5; };
    ZorvPackDialogUI* pack = Offer("$4.99", "");
    EXPECT_EQ(pack->heartOld->text(), "5");
    EXPECT_EQ(pack->heartNew->text(), "8");
    EXPECT_EQ(pack->bombCount->text(), "2");
    EXPECT_EQ(pack->colorCount->text(), "1");
    EXPECT_EQ(pack->infiniteLifeText->text(), "Infinite Life for 2 hours!");
    EXPECT_EQ(pack->titleText->text(), "Welcome Pack");
    // No frame has been stepped and nothing pressed, so the pack is marked as seen, once, by
    // showing the offer and not by buying it.
    EXPECT_EQ(seen, (std::vector<PackOffer::PackType>{PackOffer::PackType::WELCOME}));
}

TEST_F(PackDialogTest, OnlyARealFormerPriceIsCrossedOut) {
    struct Case {
        const char* price;
        const char* regular;
        const char* shown;
    };
    const Case cases[] = {
        {"$4.99", "", ""},          {"$4.99", "$9.99", "$9.99"}, {"$4.99", "$4.99", ""},
        {"$9.99", "$4.99", ""},     {"Free", "$9.99", ""},       {"$4.99", "soon", ""},
    };
    // A former price shows only when both texts are prices and the former one is higher: $9.99
    // over $4.99 is shown, while an equal price, a lower one, "Free" and "soon" leave the label
    // switched off.
    for (const Case& c : cases) {
        ZorvPackDialogUI* pack = Offer(c.price, c.regular);
        EXPECT_EQ(pack->oldPriceText->gameObject()->activeSelf(), std::string(c.shown) != "") << c.price << c.regular;
        EXPECT_EQ(pack->oldPriceText->text(), c.shown);
        // Ends each offer before the next is built, so that open panels do not pile up over the
        // cases.
        pack->ClosePressed();
    }
}

TEST_F(PackDialogTest, TheBuyButtonReportsThePriceAndTheCloseButtonTheEmptyText) {
    std::vector<std::string> reports;
    ZorvPackDialogUI* buy = Offer("$4.99", "$9.99");
    buy->SubscribeClosed(&reports, [&](const std::string& t) { reports.push_back(t); });
    StepSeconds(POP);
    // The report carries the price asked, "$4.99", and not the crossed-out "$9.99" that the same
    // panel shows.
    Tap(buy->buyButton.get());
    StepSeconds(POP);
    ZorvPackDialogUI* close = Offer("$4.99", "$9.99");
    close->SubscribeClosed(&reports, [&](const std::string& t) { reports.push_back(t); });
    StepSeconds(POP);
    close->ClosePressed();
    // The second call comes while the panel is already closing and must add nothing, which leaves
    // two reports in all: one per offer.
    close->ClosePressed();
    StepSeconds(POP);
    EXPECT_EQ(reports, (std::vector<std::string>{"$4.99", ""}));
}

}  // namespace

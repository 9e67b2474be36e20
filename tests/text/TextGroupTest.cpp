// Text groups share one font size; player names are shortened at a word boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "ZorvLib/Lib/UI/Text/TextGroup.h"
#include "ZorvLib/Lib/UI/Text/TextGroupGlobal.h"
#include "ZorvLib/Lib/UI/Text/TruncateName.h"

namespace text_test {
namespace {

using Zorv::TextGroup;
using Zorv::TextGroupGlobal;

// Builds best-fit labels, puts them in named groups and steps the host so that the groups can
// settle on a shared font size. The expected sizes aren't fixed numbers: they come from
// GetBestFitFontSize on the same labels, so the checks don't depend on the metrics of a particular
// font. Groups live in the TextGroupGlobal singleton under their name, and a size is read only
// after at least two frames. The last test is apart from groups and covers TruncateName, both when
// text is set and when the object is enabled.
class TextGroupTest : public TextFixture {
protected:
    // The base fixture is complete by now, so the host is already up when the update manager is
    // initialized.
    TextGroupTest() { Zorv::ZorvUpdateManager::Instance()->Initialize(); }

    /// A best-fit label of `size` showing `value`, not yet in a group.
    ZorvText* Member(const std::string& value, engine::Vec2 size = {200.0f, 100.0f}, int maxSize = 90) {
        engine::GameObject* go = Label("Member " + value, size);
        // Best fit must be on with a real range, 8 to maxSize, or the label would have no size of
        // its own to bring to a group.
        go->GetComponent<engine::Text>()->SetBestFit(true, 8, maxSize);
        auto* label = go->AddComponent<ZorvText>();
        label->Set(value);
        return label;
    }
    static engine::Text* TextOf(ZorvText* label) { return label->text.get(); }
};

// With no name given, the members land in the group "Default". The steps below shrink the group
// twice and then let it grow again, each time against the member that sets the limit.
TEST_F(TextGroupTest, MembersTakeTheSmallestOwnBestFitSizeWithBestFitOff) {
    std::vector<ZorvText*> labels = {Member("Shop"), Member("Daily quests"), Member("Leaderboards")};
    std::vector<int> own;
    // Measured before the labels join a group, while each still has best fit on.
    for (ZorvText* label : labels) own.push_back(label->GetBestFitFontSize());
    const int smallest = *std::ranges::min_element(own);
    // If the three sizes were equal, the checks below would pass without any sharing.
    ASSERT_LT(smallest, *std::ranges::max_element(own)) << "the texts must need different sizes";

    for (ZorvText* label : labels) label->gameObject()->AddComponent<TextGroup>();
    host.Step(2);
    for (ZorvText* label : labels) {
        EXPECT_FALSE(TextOf(label)->bestFit()) << label->Get();
        EXPECT_EQ(TextOf(label)->fontSize(), smallest) << label->Get();
    }

    // A longer text brings the whole group down within two frames.
    labels[0]->Set("Shop and special offers");
    // Best fit is off by now, yet this still answers the size the label would choose alone, which
    // is what a group needs to compare.
    const int longer = labels[0]->GetBestFitFontSize();
    ASSERT_LT(longer, smallest);
    host.Step(2);
    for (ZorvText* label : labels) EXPECT_EQ(TextOf(label)->fontSize(), longer) << label->Get();

    // So does a narrower rect.
    engine::RectTransform::Of(labels[1])->SetSizeDelta({90.0f, 100.0f});
    const int narrow = labels[1]->GetBestFitFontSize();
    ASSERT_LT(narrow, longer);
    host.Step(2);
    for (ZorvText* label : labels) EXPECT_EQ(TextOf(label)->fontSize(), narrow) << label->Get();

    // A member that leaves no longer holds the others down.
    labels[1]->gameObject()->SetActive(false);
    // labels[1] held the group at its narrow size. Without it the limit is labels[0] again, so the
    // size has to go up from narrow to longer.
    host.Step(2);
    EXPECT_EQ(TextOf(labels[0])->fontSize(), longer);
    EXPECT_EQ(TextOf(labels[2])->fontSize(), longer);
    EXPECT_EQ(TextGroupGlobal::Instance()->dict["Default"].size(), 2u);
}

TEST_F(TextGroupTest, GroupsAreSizedApartByName) {
    ZorvText* a = Member("Tab");
    ZorvText* b = Member("A much longer tab title");
    ZorvText* c = Member("Other group");
    a->gameObject()->AddComponent<TextGroup>("Tabs");
    b->gameObject()->AddComponent<TextGroup>("Tabs");
    // The expected sizes are taken before the first step, and b with its long title is the member
    // expected to limit "Tabs".
    const int ownC = c->GetBestFitFontSize();
    const int ownB = b->GetBestFitFontSize();
    c->gameObject()->AddComponent<TextGroup>("Buttons");
    host.Step(2);
    EXPECT_EQ(TextOf(a)->fontSize(), ownB);
    EXPECT_EQ(TextOf(c)->fontSize(), ownC) << "alone in its group: its own best-fit size";
}

TEST_F(TextGroupTest, GroupsThatFitAtTheMaximumOrHaveNoTextAreLeftAlone) {
    // Two letters in a 1000 x 400 rect fit at the maximum of 140, so there is nothing to shrink
    // and best fit stays on.
    ZorvText* big1 = Member("Hi", {1000.0f, 400.0f}, 140);
    ZorvText* big2 = Member("Yo", {1000.0f, 400.0f}, 140);
    ZorvText* empty1 = Member("", {100.0f, 40.0f});
    ZorvText* empty2 = Member("", {100.0f, 40.0f});
    // An arbitrary marker: if the group wrote a size to its empty members, 17 would be gone.
    TextOf(empty1)->SetFontSize(17);
    big1->gameObject()->AddComponent<TextGroup>("Big");
    big2->gameObject()->AddComponent<TextGroup>("Big");
    empty1->gameObject()->AddComponent<TextGroup>("Empty");
    empty2->gameObject()->AddComponent<TextGroup>("Empty");
    host.Step(3);
    EXPECT_TRUE(TextOf(big1)->bestFit());
    EXPECT_TRUE(TextOf(big2)->bestFit());
    EXPECT_TRUE(TextOf(empty1)->bestFit());
    EXPECT_EQ(TextOf(empty1)->fontSize(), 17);
}

TEST_F(TextGroupTest, RegisteringWithoutAGroupNameOrLabelLogsAndChangesNothing) {
    ZorvText* label = Member("Lone");
    TextGroupGlobal* global = TextGroupGlobal::Instance();
    // The check below compares the whole list of errors, so lines from the setup have to go first.
    log.Clear();
    global->Register("", label);
    global->Register("Default", nullptr);
    global->DeRegister("", label);
    // The double blank in the first and last line is where the empty group name is printed.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Register: Invalid groupname or obj:  Member Lone",
                                                      "Register: Invalid groupname or obj: Default null",
                                                      "DeRegister: Invalid groupname or obj:  Member Lone"}));
    // The refused call for "Default" must not leave an empty group behind either.
    EXPECT_TRUE(global->dict.empty());

    // A TextGroup with an empty name simply belongs to no group.
    label->gameObject()->AddComponent<TextGroup>("");
    host.Step(2);
    EXPECT_TRUE(global->dict.empty());
    EXPECT_TRUE(TextOf(label)->bestFit());
}

TEST_F(TextGroupTest, TruncateNameShortensNamesAtAWordBoundary) {
    struct Case { const char* name; const char* shown; };
    const Case cases[] = {
        {"  Alexander  ", "Alexander"},
        {"Alexander Pop", "Alexander Pop"},             // 13 characters: whole
        {"Alexander Popescu", "Alexander"},             // first 14 "Alexander Pope", cut at its last blank
        {"Jo Anne Marie Smith", "Jo Anne Marie"},       // the 14th character is the blank
        {"Abcdefghijklmnopqrst", "Abcdefghijklmn"},     // no blank: the first 14
        {"Zoë Ångström-Ölund", "Zoë"},                  // characters, not bytes
        {"Ångströmölundåäöxyz", "Ångströmölundå"},
        {"", ""},
    };
    engine::GameObject* go = Label("Name");
    auto* name = go->AddComponent<TruncateName>();
    // One component serves all the cases, so a name must also fully replace the one before it.
    for (const Case& c : cases) {
        name->SetText(c.name);
        EXPECT_EQ(name->Get(), c.shown) << c.name;
    }

    // Enabling shortens whatever the label shows.
    engine::GameObject* other = Label("Prefilled");
    other->GetComponent<engine::Text>()->SetText("Maximilian Alexander");
    // The component is added while the object is inactive, so that SetActive(true) is what enables
    // it. Of "Maximilian Alexander" the first 14 characters are "Maximilian Ale", cut at the blank
    // to "Maximilian".
    other->SetActive(false);
    auto* prefilled = other->AddComponent<TruncateName>();
    other->SetActive(true);
    EXPECT_EQ(prefilled->Get(), "Maximilian");
}

}  // namespace
}  // namespace text_test

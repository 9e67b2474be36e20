// Listeners of LanguageChanged that change the listener list while it is being raised.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TextFixture.h"
#include "ZorvLib/Lib/Localization/TableText.h"

namespace text_test {
namespace {

// Subscribes in Awake; on each change records its name and then does `onChange`.
class Listener : public engine::Component {
public:
    // The journal is held by reference, so all listeners of a test write into one list in the
    // order they are called. The list must outlive the last language change.
    Listener(std::vector<std::string>& journal, std::function<void(Listener&)> onChange)
        : journal_(journal), onChange_(std::move(onChange)) {}

protected:
    // The listener's own address is the key for its later removal. The name is recorded before
    // onChange runs, because the callback may throw or destroy this listener; nothing of the
    // object is read after it.
    void Awake() override {
        TextStrings::LanguageChanged.Add(this, [this] {
            journal_.push_back(name());
            if (onChange_) onChange_(*this);
        });
    }
    void OnDestroy() override { TextStrings::LanguageChanged.Remove(this); }

private:
    std::vector<std::string>& journal_;
    std::function<void(Listener&)> onChange_;
};

class LanguageChangedTest : public TextFixture {
protected:
    // Awake subscribes while the component is being added, so the order of Make calls is the order
    // in which listeners are raised.
    Listener* Make(const std::string& name, std::function<void(Listener&)> onChange = {}) {
        return engine::GameObject::Create(name)->AddComponent<Listener>(journal, std::move(onChange));
    }
    std::vector<std::string> journal;
};

TEST_F(LanguageChangedTest, AListenerThatRemovesItselfRunsOnceAndTheOthersStillRun) {
    TextStrings* strings = Start();
    Make("A");
    Make("Quitter", [](Listener& self) { TextStrings::LanguageChanged.Remove(&self); });
    Make("C");
    strings->Initialize("FR");
    strings->Initialize("DE");
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "Quitter", "C", "A", "C"}));
}

TEST_F(LanguageChangedTest, ListenersThatDestroyObjectsDuringTheEventAreSafe) {
    TextStrings* strings = Start();
    engine::Ref<engine::GameObject> labelObject = Label("Doomed label");
    labelObject->AddComponent<TableText>("ID_LOADING");
    // Declared empty before Killer exists and captured by reference, since Victim must subscribe
    // after Killer to be destroyed while it still waits for its turn. The Ref tests false once its
    // object is gone, so Killer does nothing on later switches.
    engine::Ref<Listener> victim;

    Make("Self-destroyer", [](Listener& self) { engine::Object::DestroyImmediate(self.gameObject()); });
    Make("Killer", [&](Listener&) {
        if (victim) engine::Object::DestroyImmediate(victim->gameObject());
        if (labelObject) engine::Object::DestroyImmediate(labelObject.get());
    });
    victim = Make("Victim");
    Make("Deferred", [](Listener& self) { engine::Object::Destroy(self.gameObject()); });
    Make("Last");

    strings->Initialize("FR");
    EXPECT_EQ(journal, (std::vector<std::string>{"Self-destroyer", "Killer", "Deferred", "Last"}))
        << "the destroyed listener and the destroyed label are skipped";

    // Within the same frame the deferred one is still there; after the frame only "Last" is left.
    journal.clear();
    strings->Initialize("DE");
    EXPECT_EQ(journal, (std::vector<std::string>{"Killer", "Deferred", "Last"}));
    host.Step();
    journal.clear();
    strings->Initialize("IT");
    EXPECT_EQ(journal, (std::vector<std::string>{"Killer", "Last"}));
    // Counts the label's entry too, which writes no journal. Killer remains beside Last because it
    // destroys other objects, not its own.
    EXPECT_EQ(TextStrings::LanguageChanged.Count(), 2);
}

TEST_F(LanguageChangedTest, AListenerThatSwitchesAgainOrThrowsDoesNotStopTheOthers) {
    TextStrings* strings = Start();
    // The test for FR ends the recursion: the nested raise finds ES and switches no further.
    Make("Switcher", [strings](Listener&) {
        if (strings->LanguageCode == "FR") strings->Initialize("ES");
    });
    // Subscribed before the label, so the label can show the new text only if the exception does
    // not end the round.
    Make("Thrower", [](Listener&) { throw std::runtime_error("listener failed"); });
    engine::GameObject* labelObject = Label("Label");
    auto* label = labelObject->AddComponent<TableText>("ID_LOADING");

    strings->Initialize("FR");
    EXPECT_EQ(strings->LanguageCode, "ES");
    EXPECT_EQ(label->Get(), "Cargando") << "the nested switch ran last, so its text stays";
    // One report comes from the nested ES round and one from the FR round, which goes on to
    // Thrower after Switcher returns.
    EXPECT_EQ(Count(engine::LogLevel::Error, "listener failed"), 2);
}

}  // namespace
}  // namespace text_test

// The subscribing base component: AddEvents and RemoveEvents alternate through start, pause, resume and death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetFixture.h"
#include "ZorvLib/Core/ZorvEventsBehaviour.h"
#include "engine/core/GameObject.h"

namespace {

class Subscriber : public Zorv::ZorvEventsBehaviour {
public:
    explicit Subscriber(std::vector<std::string>* calls) : calls_(calls) {}

protected:
    void AddEvents() override { calls_->push_back("add"); }
    void RemoveEvents() override { calls_->push_back("remove"); }

private:
    std::vector<std::string>* calls_;
};

class EventsBehaviourTest : public net_test::NetFixture {};

TEST_F(EventsBehaviourTest, AddAndRemoveAlternate) {
    std::vector<std::string> calls;
    auto* go = engine::GameObject::Create("Subscriber");
    auto* subscriber = go->AddComponent<Subscriber>(&calls);
    subscriber->EnsureAdd();  // before it started: added now, and not again at the start
    host().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"add"}));

    host().FocusLost();
    host().Step();
    host().FocusGained();
    host().Step();
    subscriber->RemoveEventsInternal();
    engine::Object::Destroy(go);
    host().Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"add", "remove", "add", "remove"}));
}

}  // namespace

// The four singleton bases: how an instance comes into being, duplicates, the quit notice, pause and resume.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "HostedTest.h"
#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Core/ZorvSingletonScene.h"
#include "ZorvLib/Core/ZorvSingletonUpdater.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

using engine::GameObject;
using engine::LogLevel;
using Lines = std::vector<std::string>;

// Named namespace: the type names in the log lines read "probe.Manager" and so on.
namespace probe {

// The engine creates the probes, so they cannot hold a reference to the fixture. They write their
// hook calls to this shared list instead, and tests compare its whole content, which also checks
// the order and that no other hook ran.
Lines& Journal() {
    static Lines lines;
    return lines;
}

class Manager : public Zorv::ZorvSingleton<Manager> {
public:
    // The object's name is recorded so that a created manager can be told from one placed in a
    // scene.
    void Init() override { Journal().push_back("Init " + gameObject()->name()); }
    void AppIsQuiting() override { Journal().push_back("AppIsQuiting"); }
    void Save() override { Journal().push_back("Save"); }
    void RefreshPause() override { Journal().push_back("RefreshPause"); }
};

// Its Init fails, so it is not marked as initialized. Save writes to the journal only to reveal a
// call that should not happen.
class Fragile : public Zorv::ZorvSingleton<Fragile> {
public:
    void Init() override { throw std::runtime_error("no settings"); }
    void Save() override { Journal().push_back("Fragile Save"); }
};

class Overlay : public Zorv::ZorvSingletonSafe<Overlay> {
public:
    void AppIsQuiting() override { Journal().push_back("Overlay AppIsQuiting"); }
    void Save() override { Journal().push_back("Overlay Save"); }
    void RefreshPause() override { Journal().push_back("Overlay RefreshPause"); }
};

class Controller : public Zorv::ZorvSingletonScene<Controller> {
public:
    // The base's Save runs first and writes the "instance is Save." line that the quit test
    // counts. Leaving out that call would lose the line.
    void Save() override {
        ZorvSingletonScene<Controller>::Save();
        Journal().push_back("Controller Save");
    }
};

class Clockwork : public Zorv::ZorvSingletonUpdater<Clockwork> {
public:
    int ticks = 0;
    // With these settings the probe is ticked once per frame, which the updater test relies on.
    void Init() override { SetUpdateConfig(0.0f, true); }
    void ZorvUpdate() override { ++ticks; }
};

}  // namespace probe

namespace {

using probe::Journal;

constexpr int SCENE_A = 40;
constexpr int SCENE_B = 41;

class SingletonTest : public foundation_test::HostedTest {
protected:
    // The journal outlives a single test, so it is emptied before each one.
    SingletonTest() { Journal().clear(); }
    // The registry keeps a scene's builder after the test ends. Replacing both with empty ones
    // stops a later load of these indexes from placing this test's probes.
    ~SingletonTest() override {
        engine::SceneRegistry::Register(SCENE_A, "A", [] {});
        engine::SceneRegistry::Register(SCENE_B, "B", [] {});
    }

    /// Loads `index` (registered with `builder`) as the next frame's scene change.
    void LoadScene(int index, std::function<void()> builder) {
        engine::SceneRegistry::Register(index, index == SCENE_A ? "A" : "B", std::move(builder));
        // A failed ASSERT leaves only this helper. The calling test goes on, so its later checks
        // may fail as a consequence.
        ASSERT_TRUE(engine::SceneManager::LoadScene(index));
        host.Step();
    }

    static int ObjectsNamed(const std::string& name) {
        int n = 0;
        engine::World::ForEachObject([&](GameObject* go) {
            // Counting, unlike finding, also reveals a second object with the same name. The
            // comparison adds 1 or 0.
            n += go->name() == name;
            return true;
        });
        return n;
    }
};

TEST_F(SingletonTest, FirstInstanceCreatesOnePersistentNamedObjectWithInitRun) {
    EXPECT_FALSE(probe::Manager::HasInstance());
    EXPECT_FALSE(probe::Manager::IsInited);
    EXPECT_EQ(ObjectsNamed("probe.Manager [Zorv.Singleton]"), 0) << "HasInstance must not create";

    probe::Manager* manager = probe::Manager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(probe::Manager::IsInited);
    EXPECT_TRUE(probe::Manager::HasInstance());
    EXPECT_TRUE(manager->IsMe());
    EXPECT_EQ(manager->gameObject()->name(), "probe.Manager [Zorv.Singleton]");
    EXPECT_TRUE(manager->gameObject()->persistent());
    EXPECT_EQ(Journal(), (Lines{"Init probe.Manager [Zorv.Singleton]"}));
    EXPECT_EQ(Count(LogLevel::Debug, "probe.Manager [Zorv.Singleton] instance created."), 1);

    // A second access returns the same manager and creates no further object.
    EXPECT_EQ(probe::Manager::Instance(), manager);
    EXPECT_EQ(ObjectsNamed("probe.Manager [Zorv.Singleton]"), 1);

    // A created manager survives scene loads.
    LoadScene(SCENE_A, [] {});
    EXPECT_EQ(probe::Manager::Instance(), manager);
}

TEST_F(SingletonTest, TypeNamesAreNamespaceAndClassJoinedByAPoint) {
    EXPECT_EQ(probe::Manager::TypeLabel(), "probe.Manager");
    EXPECT_EQ(Zorv::ZorvUpdateManager::TypeLabel(), "Zorv.ZorvUpdateManager");
}

TEST_F(SingletonTest, ADuplicateInALoadedSceneRunsItsOwnInitAndGoes) {
    probe::Manager* first = probe::Manager::Instance();
    LoadScene(SCENE_A, [] { GameObject::Create("Placed")->AddComponent<probe::Manager>(); });
    // The duplicate is not stopped before its Init: both Init lines appear, the placed one second.
    // An Init with side effects outside its own object must therefore cope with running on a
    // duplicate.
    EXPECT_EQ(Journal(), (Lines{"Init probe.Manager [Zorv.Singleton]", "Init Placed"}));
    EXPECT_EQ(Count(LogLevel::Debug, "probe.Manager [Zorv.Singleton] Destroying double instance: Placed"), 1);
    // Destruction is not immediate; after one more frame the object can no longer be found, and
    // the first manager is still the registered one.
    host.Step();
    EXPECT_EQ(GameObject::Find("Placed"), nullptr);
    EXPECT_EQ(probe::Manager::Instance(), first);
    EXPECT_TRUE(first->IsMe());
}

TEST_F(SingletonTest, OneFoundInTheScenesIsRegisteredWithoutBeingMadePersistent) {
    LoadScene(SCENE_A, [] {
        auto* parent = GameObject::Create("Canvas");
        // Placed below a canvas, so the warning about a singleton with a parent names the full
        // path, scene first, with a closing point.
        GameObject::Create("Panel", parent->transform())->AddComponent<probe::Manager>();
    });
    EXPECT_EQ(Count(LogLevel::Warning, " I am singleton with parent: A.Canvas.Panel."), 1);
    probe::Manager* placed = probe::Manager::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject()->name(), "Panel");
    EXPECT_FALSE(placed->gameObject()->persistent());

    // It goes with its scene; the next access makes a new one (IsInited stays set).
    LoadScene(SCENE_B, [] {});
    // HasInstance turns false once the scene is gone, so the registration does not keep pointing
    // at the destroyed component.
    EXPECT_FALSE(probe::Manager::HasInstance());
    probe::Manager* created = probe::Manager::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->gameObject()->name(), "probe.Manager [Zorv.Singleton]");
}

TEST_F(SingletonTest, PauseSavesAndResumeRefreshes) {
    probe::Manager::Instance();
    // Each focus change is followed by a frame of its own, so the pause is handled before the
    // resume and the journal shows Save ahead of RefreshPause.
    host.FocusLost();
    host.Step();
    host.FocusGained();
    host.Step();
    EXPECT_EQ(Journal(), (Lines{"Init probe.Manager [Zorv.Singleton]", "Save", "RefreshPause"}));
}

TEST_F(SingletonTest, AManagerWhoseInitFailedSkipsItsHooksWithAnError) {
    // The exception from Init does not leave AddComponent: the component stays on its object and
    // still receives the pause notices.
    GameObject::Create("Fragile")->AddComponent<probe::Fragile>();
    EXPECT_FALSE(probe::Fragile::IsInited);
    host.FocusLost();
    host.Step();
    host.FocusGained();
    host.Step();
    EXPECT_EQ(Count(LogLevel::Error,
                    "probe.Fragile [Zorv.Singleton] is not Initialized, so no Save() called from OnApplicationPause"),
              1);
    EXPECT_EQ(Count(LogLevel::Error,
                    "probe.Fragile [Zorv.Singleton] is not Initialized, so no RefreshPause() from OnApplicationPause"),
              1);
    // Quitting must also skip Save, since saving a manager that did not load its settings could
    // overwrite good data with defaults.
    engine::World::BroadcastQuit();
    EXPECT_EQ(Journal(), Lines{}) << "no Save without Init";
}

TEST_F(SingletonTest, AfterTheQuitNoticeHasInstanceIsFalseButInstanceAnswersWhileTheObjectLives) {
    probe::Manager* manager = probe::Manager::Instance();
    engine::World::BroadcastQuit();
    // The notice is sent twice to show that the hooks run only the first time, while the debug
    // line is written for both.
    engine::World::BroadcastQuit();
    EXPECT_EQ(Journal(), (Lines{"Init probe.Manager [Zorv.Singleton]", "AppIsQuiting", "Save"}));
    EXPECT_EQ(Count(LogLevel::Debug, "probe.Manager [Zorv.Singleton] instance is OnApplicationQuit."), 2);

    EXPECT_FALSE(probe::Manager::HasInstance());
    EXPECT_EQ(Count(LogLevel::Debug, "probe.Manager [Zorv.Singleton] is already destroyed. Returning false in "
                                     "hasinstance."),
              1);
    // Quitting alone does not take the manager away from code that still needs it: Instance goes
    // on answering although HasInstance is already false.
    EXPECT_EQ(probe::Manager::Instance(), manager);

    // Once the object is gone as well, Instance gives null with an error and does not create a
    // replacement. The log is cleared first, so the count covers just that access.
    engine::Object::Destroy(manager->gameObject());
    host.Step();
    log.Clear();
    EXPECT_EQ(probe::Manager::Instance(), nullptr);
    EXPECT_EQ(Count(LogLevel::Error, "probe.Manager [Zorv.Singleton] is already destroyed. Returning null. Please "
                                     "check HasInstance first before accessing instance in destructor."),
              1);
    EXPECT_EQ(ObjectsNamed("probe.Manager [Zorv.Singleton]"), 0) << "never created after quitting";
}

TEST_F(SingletonTest, SafeSingletonIsNeverCreatedAndARootOneStaysAcrossScenes) {
    // On this base a missing instance is reported and given as null; unlike Manager, it has to be
    // placed in a scene.
    EXPECT_EQ(probe::Overlay::Instance(), nullptr);
    EXPECT_EQ(Count(LogLevel::Error, "[Singleton] Please initialized the instance of probe.Overlay"), 1);
    EXPECT_FALSE(probe::Overlay::HasInstance());

    LoadScene(SCENE_A, [] {
        GameObject::Create("Overlay")->AddComponent<probe::Overlay>();
        // Both are placed in the same scene, and the one added first keeps the registration. The
        // other goes with a warning.
        GameObject::Create("Second")->AddComponent<probe::Overlay>();
    });
    EXPECT_EQ(Count(LogLevel::Warning, "probe.Overlay [Zorv.Singleton] Destroying double instance."), 1);
    probe::Overlay* overlay = probe::Overlay::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject()->name(), "Overlay");
    // The object has no parent and is made persistent, which is why it survives the load of the
    // second scene below.
    EXPECT_TRUE(overlay->gameObject()->persistent());
    LoadScene(SCENE_B, [] {});
    EXPECT_EQ(probe::Overlay::Instance(), overlay);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);

    host.FocusLost();
    host.Step();
    host.FocusGained();
    host.Step();
    engine::World::BroadcastQuit();
    engine::World::BroadcastQuit();
    // One pause, one resume and two quit notices: the second notice adds nothing, so the quit
    // hooks run once on this base too.
    EXPECT_EQ(Journal(), (Lines{"Overlay Save", "Overlay RefreshPause", "Overlay AppIsQuiting", "Overlay Save"}));
    EXPECT_TRUE(probe::Overlay::HasInstance()) << "no quitting test on this base";
}

TEST_F(SingletonTest, SafeSingletonUnderAParentGoesWithItsScene) {
    LoadScene(SCENE_A, [] {
        auto* canvas = GameObject::Create("Canvas");
        GameObject::Create("Overlay", canvas->transform())->AddComponent<probe::Overlay>();
    });
    ASSERT_NE(probe::Overlay::Instance(), nullptr);
    // Under a parent the object is not made persistent, so the next scene change removes it
    // together with the canvas.
    EXPECT_FALSE(probe::Overlay::Instance()->gameObject()->persistent());
    LoadScene(SCENE_B, [] {});
    // Cleared so that the single error counted below belongs to the access after the scene change.
    log.Clear();
    EXPECT_EQ(probe::Overlay::Instance(), nullptr);
    EXPECT_EQ(Count(LogLevel::Error, "[Singleton] Please initialized the instance of probe.Overlay"), 1);
}

TEST_F(SingletonTest, SceneControllerSavesAtQuitAndAtDestructionAndStopsComplainingAfterwards) {
    // Before any controller has existed, a missing one is an error. The later part of the test
    // shows that this changes after a destruction.
    EXPECT_EQ(probe::Controller::Instance(), nullptr);
    EXPECT_EQ(Count(LogLevel::Error, "[SingletonScene] Please initialized the instance of probe.Controller"), 1);

    LoadScene(SCENE_A, [] {
        GameObject::Create("Controller")->AddComponent<probe::Controller>();
        GameObject::Create("Twin")->AddComponent<probe::Controller>();
    });
    EXPECT_EQ(log.Texts(LogLevel::Warning), Lines{}) << "a duplicate controller goes silently";
    probe::Controller* controller = probe::Controller::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->gameObject()->name(), "Controller");
    EXPECT_FALSE(controller->gameObject()->persistent());
    host.Step();  // the twin's destruction runs its own destruction step
    // Cleared only after the twin is gone; otherwise what its destruction writes would be counted
    // with the quit below.
    Journal().clear();
    log.Clear();

    engine::World::BroadcastQuit();
    EXPECT_EQ(Journal(), (Lines{"Controller Save"}));
    EXPECT_EQ(Count(LogLevel::Info, "probe.Controller [ZorvSingletonScene] instance is Save."), 1);
    // The scene change destroys the controller, which saves once more. Save thus runs twice when a
    // quit is followed by destruction, so an override must tolerate being repeated.
    LoadScene(SCENE_B, [] {});
    EXPECT_EQ(Journal(), (Lines{"Controller Save", "Controller Save"}));

    log.Clear();
    EXPECT_EQ(probe::Controller::Instance(), nullptr);
    EXPECT_EQ(log.Errors(), Lines{}) << "after a destruction a missing controller is no error";

    // The next scene's controller registers as usual.
    LoadScene(SCENE_A, [] { GameObject::Create("Next")->AddComponent<probe::Controller>(); });
    // The silence after a destruction does not block registration: a later controller is found as
    // before.
    ASSERT_NE(probe::Controller::Instance(), nullptr);
    EXPECT_EQ(probe::Controller::Instance()->gameObject()->name(), "Next");
}

TEST_F(SingletonTest, UpdaterSingletonTakesTheThrottledTick) {
    // The update manager is initialized before the probe exists, so it is ready when the probe
    // registers. The updaterId checked below shows that registration took place.
    Zorv::ZorvUpdateManager::Instance()->Initialize();
    probe::Clockwork* clockwork = probe::Clockwork::Instance();
    ASSERT_NE(clockwork, nullptr);
    ASSERT_TRUE(clockwork->updaterId.has_value());
    // Three frames give three ticks, so no frame is skipped and none is counted twice.
    host.Step(3);
    EXPECT_EQ(clockwork->ticks, 3);
}

TEST_F(SingletonTest, EveryNewRunStartsWithFreshSingletonState) {
    probe::Manager::Instance();
    // The quit mark and IsInited belong to the class and not to an object, so they would carry
    // over into another run in the same process. ResetAll clears both, after which Instance
    // answers again.
    engine::World::BroadcastQuit();
    EXPECT_FALSE(probe::Manager::HasInstance());
    Zorv::ZorvSingletonRegistry::ResetAll();
    EXPECT_FALSE(probe::Manager::IsInited);
    EXPECT_NE(probe::Manager::Instance(), nullptr) << "creates again in a new run";
}

}  // namespace

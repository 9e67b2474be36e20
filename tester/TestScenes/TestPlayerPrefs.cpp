/*
 * Each button runs one write test to its end inside the draw call, so the frame waits for it. Both
 * tests keep the same order: ask MayWipeStore, delete everything, claim the folder again, then
 * write and time the work. A refused test returns before it touches the store.
 */
#include "tester/TestScenes/TestPlayerPrefs.h"

#include <chrono>
#include <fmt/format.h>

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/ObscuredPrefs.h"
#include "engine/storage/PlayerPrefs.h"
#include "tester/TestScenes/TestScenes.h"

namespace tester {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Wall time of the work itself: the frame clock stands still while it runs.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void TestPlayerPrefs::Awake() {
    buttons.Set(this, [this] {
        const float width = TestSceneGui::W() * 0.125f;
        const float height = TestSceneGui::H() / 14.0f;
        if (TestSceneGui::Button("Obscured", "Obscured", 10.0f, 10.0f, width, height)) StoreTest(true);
        if (TestSceneGui::Button("Plain", "Plain", 200.0f, 10.0f, width, height)) StoreTest(false);
        if (TestSceneGui::Button("Level", "Level", 400.0f, 10.0f, width, height)) LevelTest();
    });
}

bool TestPlayerPrefs::StoreTest(bool isObscured) {
    if (!TestScenes::MayWipeStore("TestPlayerPrefs")) return false;
    engine::PlayerPrefs::DeleteAll();
    // DeleteAll has also removed the mark that MayWipeStore looks for, so without this claim the
    // next press would be refused.
    TestScenes::ClaimFolder();
    ZorvLog::Info(std::string(TrueFalse(isObscured)) + " : " + fmt::format("{}", engine::Time::realtimeSinceStartup()));
    // Started after the wipe and the claim, so the figure covers building the keys, drawing the
    // values and setting them, but not the clearing.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < KEYS; ++i) {
        const std::string key = KEY_PREFIX + std::to_string(i);
        const int value = engine::Random::Range(1, 100);
        if (isObscured) {
            engine::ObscuredPrefs::SetInt(key, value);
        } else {
            engine::PlayerPrefs::SetInt(key, value);
        }
    }
    ZorvLog::Warn(std::string(TrueFalse(isObscured)) + " : " + fmt::format("{}", SecondsSince(start)));
    return true;
}

bool TestPlayerPrefs::LevelTest() {
    if (!TestScenes::MayWipeStore("TestPlayerPrefs")) return false;
    engine::PlayerPrefs::DeleteAll();
    // Puts back the mark that the wipe has just deleted, before the scores go in.
    TestScenes::ClaimFolder();
    ZorvLog::Info(" Level: " + fmt::format("{}", engine::Time::realtimeSinceStartup()));
    const auto start = std::chrono::steady_clock::now();
    // The keys come from LevelPlayerPrefs here and not from KEY_PREFIX, so the time includes
    // whatever SetScore does besides the write.
    for (int level = 0; level < KEYS; ++level) LevelPlayerPrefs::SetScore(level, engine::Random::Range(0, 100));
    ZorvLog::Warn(" Level: " + fmt::format("{}", SecondsSince(start)));
    return true;
}

}  // namespace tester

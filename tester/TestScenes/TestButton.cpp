/*
 * A stored switch drives AppConfig::TEST: Start loads it, Apply publishes and stores it, and Press
 * flips it after filling in the level records. Press and the storing half of Apply ask
 * MayWipeStore first, so on an unclaimed folder the value still reaches AppConfig but is not
 * stored.
 */
#include "tester/TestScenes/TestButton.h"

#include "Orbline/Scripts/Gameplay/LevelPlayerPrefs.h"
#include "Scripts/AppConfig.h"
#include "ZorvLib/Core/ZorvPlayerPrefs.h"
#include "ZorvLib/Core/ZorvStringLib.h"
#include "ZorvLib/Lib/Singletons/MeasurementHit.h"
#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/storage/ObscuredPrefs.h"
#include "tester/TestScenes/TestScenes.h"

namespace tester {

void TestButton::Awake() {
    button.Set(this, [this] {
        if (TestSceneGui::Button("TestButton", Label(), 10.0f, 10.0f, TestSceneGui::W() * 0.125f,
                                 TestSceneGui::H() * 0.0625f)) {
            Press();
        }
    });
}

void TestButton::Start() {
    // Straight through the collector's client: the game's own sender would hold it back on a fresh install.
    if (Zorv::ZorvGoogleAnalytics* analytics = Zorv::ZorvGoogleAnalytics::Instance()) {
        Zorv::MeasurementHit hit(Zorv::MeasurementHit::HitType::Timing);
        hit.Set("cs", "source");
        hit.Set("cn", "campaign");
        analytics->client().Post(hit);
    }
    isTest = Zorv::ZorvPlayerPrefs::GetBool(PP_KEY, isTest);
    // The object outlives scene changes, so the button stays available after the test scene is
    // left.
    engine::Object::DontDestroyOnLoad(gameObject());
    Apply();
}

void TestButton::Apply() {
    AppConfig::TEST = isTest;
    if (!TestScenes::MayWipeStore("TestButton")) return;
    Zorv::ZorvPlayerPrefs::SetBool(PP_KEY, isTest);
}

bool TestButton::Press() {
    // Checked before the flip, so a refused press leaves the switch and the levels as they were.
    if (!TestScenes::MayWipeStore("TestButton")) return false;
    isTest = !isTest;
    // Both ends count, so levels 0 to 20000 make 20001 keys to look up. Only a level without a
    // score key gets a 0; existing scores stay.
    for (int level = 0; level <= LAST_LEVEL; ++level) {
        if (!engine::ObscuredPrefs::HasKey(LevelPlayerPrefs::GetScoreKey(level))) LevelPlayerPrefs::SetScore(level, 0);
    }
    LevelPlayerPrefs::SetUnlock(LAST_LEVEL);
    Apply();
    return true;
}

void TestButton::UrlParamTest() {
    for (const char* url : {"https://example.com/test", "https://example.com/test?", "https://example.com/test?a=1&"}) {
        (void)Zorv::ZorvStringLib::RandomizeDaily(url);
    }
}

}  // namespace tester

/*
 * Passes level events to the registered figures and keeps the landing count that decides which
 * bird is final. Each event method goes through FanOut, which walks a list of pointers the
 * reporter does not own, so a figure must be removed before it is destroyed. While the walk runs,
 * additions are refused and removals only blank the entry. The tension check stands apart and
 * merely reads the controller and the level's flags.
 */
#include "Orbline/Scripts/Gameplay/Figures/GameplayAnimReporter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "Orbline/Scripts/Gameplay/Controller/GameplayController.h"
#include "Orbline/Scripts/Gameplay/Controller/MapHandOver.h"
#include "Scripts/BonusLevelManager.h"
#include "engine/core/Log.h"

void GameplayAnimReporter::Add(IGameplayAnim* toAdd) {
    if (toAdd == nullptr || Contains(toAdd)) return;
    if (fanningOut) {
        engine::Log::Error("GameplayAnimReporter: a listener was added during an event; ignored");
        return;
    }
    animReportList.push_back(toAdd);
}

void GameplayAnimReporter::Remove(IGameplayAnim* toRemove) {
    if (fanningOut) {
        // The walk would skip or repeat a figure; a figure going away mid-event is only muted.
        std::replace(animReportList.begin(), animReportList.end(), toRemove, static_cast<IGameplayAnim*>(nullptr));
        return;
    }
    animReportList.erase(std::remove(animReportList.begin(), animReportList.end(), toRemove), animReportList.end());
}

bool GameplayAnimReporter::Contains(const IGameplayAnim* listener) const {
    return std::find(animReportList.begin(), animReportList.end(), listener) != animReportList.end();
}

// Blanked entries are skipped during the walk and swept out after it, so positions hold still
// while figures are being called. Catching every exception also ensures that the flag is reset and
// the sweep happens.
void GameplayAnimReporter::FanOut(std::string_view event, const std::function<void(IGameplayAnim&)>& call) {
    fanningOut = true;
    for (size_t i = 0; i < animReportList.size(); ++i) {
        IGameplayAnim* listener = animReportList[i];
        if (listener == nullptr) continue;
        try {
            call(*listener);
        } catch (const std::exception& e) {
            engine::Log::Error("GameplayAnimReporter: a listener failed on " + std::string(event) + ": " + e.what());
        } catch (...) {
            engine::Log::Error("GameplayAnimReporter: a listener failed on " + std::string(event));
        }
    }
    fanningOut = false;
    animReportList.erase(std::remove(animReportList.begin(), animReportList.end(), nullptr), animReportList.end());
}

void GameplayAnimReporter::GameStarting() {
    // Has to come before FanOut: figures that register here are accepted and hear this event,
    // whereas during the walk Add would refuse them.
    if (activateFigures) activateFigures();
    FanOut("GameStarting", [](IGameplayAnim& l) { l.GameStarting(); });
}

void GameplayAnimReporter::Throw() { FanOut("Throw", [](IGameplayAnim& l) { l.Throw(); }); }

void GameplayAnimReporter::BirdLanded() {
    ++birdLanded_;
    bool final = false;
    // With 3 birds required, landings 1 and 2 pass false, the third passes true, and a fourth
    // passes false again because finalReported is set.
    if (gameplay != nullptr && !finalReported && birdLanded_ >= gameplay->RequiredSquirrel()) {
        final = true;
        finalReported = true;
    }
    FanOut("BirdLanded", [final](IGameplayAnim& l) { l.BirdLanded(final); });
}

void GameplayAnimReporter::Normal() { FanOut("Normal", [](IGameplayAnim& l) { l.Normal(); }); }
void GameplayAnimReporter::Lose() { FanOut("Lose", [](IGameplayAnim& l) { l.Lose(); }); }
void GameplayAnimReporter::GameOver() { FanOut("GameOver", [](IGameplayAnim& l) { l.GameOver(); }); }
void GameplayAnimReporter::Continue() { FanOut("Continue", [](IGameplayAnim& l) { l.Continue(); }); }
void GameplayAnimReporter::Win() { FanOut("Win", [](IGameplayAnim& l) { l.Win(); }); }
void GameplayAnimReporter::WinOver() { FanOut("WinOver", [](IGameplayAnim& l) { l.WinOver(); }); }

// Both must be reset together: with finalReported left set, the next attack would never get a
// final bird.
void GameplayAnimReporter::ResetBirdLanded() {
    birdLanded_ = 0;
    finalReported = false;
}

bool GameplayAnimReporter::IsTension() const {
    if (gameplay == nullptr) return false;
    // A bonus level is judged by its clock alone; shots and a certain win play no part.
    if (BonusLevelManager::IsBonusLevelActive) return gameplay->CriticalTime();
    // At 8 shots the level is still calm, at 7 it may be tense.
    if (gameplay->RemainBubbleShoot > TENSION_SHOTS) return false;
    if (gameplay->IsGameAboutToWin() || MapHandOver::UsingLevelUp) return false;
    return true;
}

/*
 * Turns the start and end of one level into analytics calls.
 */
#include "Orbline/Scripts/Gameplay/Controller/LevelPlayMonitor.h"

#include <cstdio>

#include "ZorvLib/Lib/Singletons/ZorvGoogleAnalytics.h"
#include "ZorvLib/Core/LocalAnalytics.h"

void LevelPlayMonitor::LevelStarted(int level) {
    myLevelNum = level;
    myBallCount = 0;
    // Without a LocalAnalytics instance the play is not counted, but the counters are still reset.
    if (Zorv::LocalAnalytics* analytics = Zorv::LocalAnalytics::Instance()) analytics->ReportLevelPlay(level);
}

std::string LevelPlayMonitor::Label(int level) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", level);
    return text;
}

void LevelPlayMonitor::LevelFinished(bool won, bool usedLevelUp, int) {
    const std::string label = Label(myLevelNum);
    const char* action = !won ? "Lose" : usedLevelUp ? "LevelUp" : "Win";
    // A win by level-up sends -1, which no real shot count can be mistaken for.
    const int value = won && usedLevelUp ? -1 : myBallCount;
    Zorv::ZorvGoogleAnalytics::SendEventHit(CATEGORY, action, label, value, "", "", "Game-" + label);
}

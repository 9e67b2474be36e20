/*
 * Writes a notice at creation and does nothing else.
 */
#include "Scripts/LeastForms/GameServiceManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void GameServiceManager::Init() { LeastFormNotice::Write(TypeLabel(), "no achievements or leaderboards yet"); }

/*
 * Only writes the start-up notice; it holds no state.
 */
#include "Scripts/LeastForms/StatusBarManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void StatusBarManager::Init() { LeastFormNotice::Write(TypeLabel(), "no status bar on this platform"); }

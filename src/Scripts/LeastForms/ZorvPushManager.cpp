/*
 * Writes one notice at Init that there are no push messages.
 */
#include "Scripts/LeastForms/ZorvPushManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void ZorvPushManager::Init() { LeastFormNotice::Write(TypeLabel(), "no push messages"); }

/*
 * Writes a notice at creation and keeps no state.
 */
#include "Scripts/LeastForms/GiftSharingManager.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void GiftSharingManager::Init() { LeastFormNotice::Write(TypeLabel(), "no gift sharing"); }

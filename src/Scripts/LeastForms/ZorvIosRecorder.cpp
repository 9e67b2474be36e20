/*
 * Writes one notice at Init that no screen recording is done.
 */
#include "Scripts/LeastForms/ZorvIosRecorder.h"

#include "Scripts/LeastForms/LeastFormNotice.h"

void ZorvIosRecorder::Init() { LeastFormNotice::Write(TypeLabel(), "no screen recording"); }

#pragma once
// The recording mark: a plain tappable image beside the recording switch; it has no work of its own while this
// build cannot record.
#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"

class ZorvIosRecordingImage : public Zorv::ZorvButtonInteractable {};

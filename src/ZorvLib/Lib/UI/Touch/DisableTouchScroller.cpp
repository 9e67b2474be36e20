/*
 * Clears the shared flag every frame, so when one of two active instances is disabled, the other
 * switches scrolling off again at its next Update.
 */
#include "ZorvLib/Lib/UI/Touch/DisableTouchScroller.h"

#include "ZorvLib/Lib/UI/Touch/TouchScroller.h"

void DisableTouchScroller::Update() { TouchScroller::Enabled = false; }

void DisableTouchScroller::OnDisable() { TouchScroller::Enabled = true; }

/*
 * Looks the label up on each enable and rewrites its text every frame, so a changed screen size
 * shows without any event.
 */
#include "Scripts/TesterTool/ResolutionDisplay.h"

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::string ResolutionDisplay::Format(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

void ResolutionDisplay::OnEnable() { uitext = GetComponent<engine::Text>(); }

void ResolutionDisplay::Update() {
    // An object without a Text leaves the reference empty, and the frame is skipped.
    if (!uitext) return;
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    uitext->SetText(Format(screen.width, screen.height));
}

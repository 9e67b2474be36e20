/*
 * Logs an object's name, the screen size and its position once, when the component starts; later
 * moves are not reported.
 */
#include "Scripts/TesterTool/PrintPosition.h"

#include <fmt/format.h>

#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

std::string PrintPosition::Line(const std::string& objectName, int screenWidth, int screenHeight,
                                engine::Vec3 position) {
    return fmt::format("{} :  Screen[{}x{}]: ({:.2f}, {:.2f}, {:.2f})", objectName, screenHeight, screenWidth,
                       position.x, position.y, position.z);
}

void PrintPosition::Start() {
    const Zorv::ZorvUILib::ScreenSize screen = Zorv::ZorvUILib::Screen();
    // Written at error level though nothing has failed, so it shows up among real errors.
    engine::Log::Error(Line(name(), screen.width, screen.height, transform()->position()));
}

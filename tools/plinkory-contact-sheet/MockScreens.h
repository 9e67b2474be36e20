#pragma once

#include <string>

struct SDL_Surface;

/// Lays the art out as the home, map and game screens will roughly show it, so the set can be judged as a
/// whole on a phone-sized picture. Layout here is a preview only; the real screens are built by the scenes.
class MockScreens {
public:
    /// "home", "map" or "game"; a new 540 x 960 RGBA surface, or nullptr for an unknown name or SDL failure.
    static SDL_Surface* Render(const std::string& screen, const std::string& assetsDir);
};

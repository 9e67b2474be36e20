#pragma once
// Crisp text for the tester window and the console: the game's sans-serif font rasterised by ImGui at each pixel size
// they ask for, instead of ImGui's small pixel font blown up. A size asked for the first time shows scaled for one
// frame; the atlas is rebuilt between frames (before the layer's next frame begins) with every size asked so far.
// ImGui's own font stays the default, so other tester drawers look as they did.
class TesterFonts {
public:
    TesterFonts() = delete;

    static constexpr const char* FONT_RESOURCE = "Fonts/DejaVuSans.ttf";
    /// More sizes than this are not kept apart: the nearest loaded one is scaled.
    static constexpr int MAX_SIZES = 8;

    /// Makes every App from now on rebuild the atlas when new sizes were asked.
    static void InstallForEveryApp();

    /// Text of `pixels` height from here until the scope ends (inside an ImGui window, or before Begin for its title).
    class Scope {
    public:
        explicit Scope(float pixels);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool pushed_ = false;
        bool scaled_ = false;
        float previousScale_ = 1.0f;
    };
};

/*
 * Derives the tester window's rectangles and control sizes from screenW and screenH anew on each
 * call, with lower bounds where a control could become too small to press.
 */
#include "tester/TesterTool/TesterWindowLayout.h"

#include <algorithm>
#include <cmath>

namespace {

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

TesterRect TesterWindowLayout::Window() const {
    const int w = Rounded(screenW * 0.95);
    const int h = Rounded(screenH * 0.85);
    return {screenW / 2 - w / 2, screenH / 2 - h / 2, w, h};
}

// On a 1080 x 1920 screen the window is 1632 high, so the opener starts at y 960 - 45 = 915.
TesterRect TesterWindowLayout::Opener() const {
    const int windowH = Window().h;
    return {screenW - screenW / 8, screenH / 2 - windowH / 36, screenW / 8, screenH / 15};
}

// Four columns on 1080 pixels give 270 - 40 = 230; a count below 1 is taken as 1, so nothing
// divides by zero.
float TesterWindowLayout::ColumnWidth(int columns) const {
    // A very narrow screen still gets a control that can be pressed.
    return std::max(static_cast<float>(screenW) / static_cast<float>(std::max(columns, 1)) - 40.0f, 24.0f);
}

float TesterWindowLayout::RowHeight() const { return std::max(static_cast<float>(Rounded(screenH / 16.0)), 16.0f); }

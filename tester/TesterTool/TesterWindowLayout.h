#pragma once
// Where the tester window and its opener stand and how large its controls and texts are, all from the screen's
// size in pixels, so the window reads the same on a small phone and on a tablet.
struct TesterRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const TesterRect&) const = default;
};

struct TesterWindowLayout {
    /// Thickness of the window's scroll bar, pixels (wide enough for a thumb).
    static constexpr float SCROLLBAR_SIZE = 40.0f;

    int screenW = 0;
    int screenH = 0;

    explicit TesterWindowLayout(int width, int height) : screenW(width), screenH(height) {}

    /// 95 % x 85 % of the screen, each rounded, centred.
    TesterRect Window() const;
    /// The "^" opener at the right edge, just above the middle: an eighth of the width, a fifteenth of the height.
    TesterRect Opener() const;
    /// One control column of a section laid out in `columns` columns.
    float ColumnWidth(int columns) const;
    /// One control row.
    float RowHeight() const;
    /// Font sizes, pixels: section headers and controls.
    float HeaderFontSize(int columns) const { return ColumnWidth(columns) / 7.0f; }
    float ControlFontSize(int columns) const { return ColumnWidth(columns) / 8.0f; }
};

#pragma once
// Picture comparison for the component tests, kept in its own file: the presentation layer's pixel buffer and
// the UI Image component share a name, so no test file includes both.
#include <string>

namespace comp_test {

struct PictureDiff {
    bool loaded = false;      ///< both files could be read
    bool sameSize = false;
    int width = 0;
    int height = 0;
    int maxChannelDiff = 0;
    double shareOverTolerance = 1.0;  ///< of all pixels
};

/// Compares two PNG files channel by channel.
PictureDiff ComparePictures(const std::string& actualPng, const std::string& referencePng, int tolerance);
/// Copies a PNG (regenerating a reference); false when it cannot.
bool CopyPicture(const std::string& fromPng, const std::string& toPng);
/// The RGBA of one pixel of a PNG (x from the left, y from the top); all -1 when it cannot be read.
struct Rgba {
    int r = -1, g = -1, b = -1, a = -1;
};
Rgba PixelOf(const std::string& png, int x, int y);

}  // namespace comp_test

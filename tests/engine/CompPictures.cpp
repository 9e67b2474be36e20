/*
 * Loads PNG files through engine::Bitmap and hands back plain structs, so callers get differences
 * and pixel values without seeing the bitmap type. Each call reads its files from disk again.
 */
#include "CompPictures.h"

#include "engine/gfx/Bitmap.h"

namespace comp_test {

PictureDiff ComparePictures(const std::string& actualPng, const std::string& referencePng, int tolerance) {
    PictureDiff out;
    auto a = engine::Bitmap::Load(actualPng);
    auto b = engine::Bitmap::Load(referencePng);
    if (!a || !b) return out;
    out.loaded = true;
    const engine::ImageDiff d = engine::Bitmap::Compare(*a, *b, tolerance);
    out.sameSize = d.sameSize;
    out.width = a->Width();
    out.height = a->Height();
    out.maxChannelDiff = d.maxChannelDiff;
    // Computed in double, so a large picture cannot overflow int and the share below is no integer
    // division.
    const double pixels = static_cast<double>(a->Width()) * a->Height();
    // A picture without pixels counts as wholly different.
    out.shareOverTolerance = pixels > 0 ? d.pixelsOverTolerance / pixels : 1.0;
    return out;
}

bool CopyPicture(const std::string& fromPng, const std::string& toPng) {
    auto a = engine::Bitmap::Load(fromPng);
    return a && a->SavePng(toPng);
}

Rgba PixelOf(const std::string& png, int x, int y) {
    auto a = engine::Bitmap::Load(png);
    // A point outside the picture gives the same -1 values as an unreadable file.
    if (!a || x < 0 || y < 0 || x >= a->Width() || y >= a->Height()) return {};
    const engine::Rgba8 p = a->At(x, y);
    return {p.r, p.g, p.b, p.a};
}

}  // namespace comp_test

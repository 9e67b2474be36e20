#pragma once
// Whether the picture the presentation keeps in the window (drawn again only where the frame changed) is the
// picture a whole redraw of the same frame gives: the proof that drawing changed rectangles shows nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct FrameDifference {
    int differing = 0;    ///< pixels that are not equal
    int firstX = -1;      ///< the first of them, for the failure message
    int firstY = -1;
    uint32_t kept = 0;    ///< its colour in the kept picture and in the whole redraw (ARGB)
    uint32_t whole = 0;
    std::string Describe() const;
};

/// The running App's current pixels (ARGB8888, row by row).
std::vector<uint32_t> ReadFrame(int& width, int& height);
std::vector<uint32_t> ReadFrame();
/// How many pixels two frames differ in (all of both when their sizes differ).
size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
/// Reads the kept picture, draws the current frame whole (without advancing time) and compares the two.
/// Between frames the world may have changed after the last one drew (destroys, scene loads): compare then
/// only when nothing did, or use KeptFrameChecker.
FrameDifference CompareKeptWithWholeRedraw();

/// Compares, inside every `every`-th frame right after the presentation has drawn it, the kept picture with a
/// whole redraw of the same frame, and remembers the first frame that differed.
class KeptFrameChecker {
public:
    explicit KeptFrameChecker(int every = 1);
    ~KeptFrameChecker();
    KeptFrameChecker(const KeptFrameChecker&) = delete;
    KeptFrameChecker& operator=(const KeptFrameChecker&) = delete;

    int checked = 0;          ///< frames compared
    int changedFrames = 0;    ///< of them, frames that drew only part of the screen
    int failedFrame = -1;     ///< the first frame (count of frames seen) whose pictures differed
    FrameDifference failure;  ///< how they differed

private:
    int hook_ = 0;
    int every_;
    int seen_ = 0;
};

}  // namespace testsupport

#pragma once
// The last steps before a clip is written: measuring, levelling, limiting and making clean ends.
#include "AudioBuffer.h"

namespace synth {

struct Levels {
    double peak = 0.0;  ///< largest absolute sample, linear (1 = full scale)
    double rms = 0.0;   ///< root mean square over every sample of every channel, linear
};

class Mastering {
public:
    static Levels Measure(const AudioBuffer& buffer);
    static double ToDb(double linear);
    static double FromDb(double db);
    static void Scale(AudioBuffer& buffer, double gain);
    /// Rounds gently into `ceiling` (linear) above 70 % of it; leaves quieter samples alone. Works sample by
    /// sample, so a seamless loop stays seamless.
    static void SoftLimit(AudioBuffer& buffer, double ceiling);
    /// Cuts the tail where every channel stays below `belowPeakDb` under the peak, keeping at least `minSeconds`.
    static void TrimTail(AudioBuffer& buffer, double belowPeakDb, double minSeconds);
    static void FadeIn(AudioBuffer& buffer, double seconds);
    static void FadeOut(AudioBuffer& buffer, double seconds);
    /// For a buffer that repeats seamlessly: starts it at the quietest moment within `searchSeconds` before its
    /// end (so it begins just ahead of the downbeat) and fades both ends over `fadeSeconds`, so the first and
    /// last samples are zero and the join stays continuous.
    static void MakeLoopEnds(AudioBuffer& buffer, double searchSeconds, double fadeSeconds);
};

}  // namespace synth

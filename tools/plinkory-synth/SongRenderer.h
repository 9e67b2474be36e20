#pragma once
// Plays a song into a stereo buffer: every part and melody becomes notes, every note a rendered voice placed in
// the stereo field, then echo and room. A looping song is rendered round a circle, so whatever rings past its
// end sounds again at its start and the file repeats without a seam.
#include <map>
#include <string>
#include <vector>

#include "AudioBuffer.h"
#include "Song.h"

namespace synth {

struct SongEvent {
    const SongInstrument* instrument = nullptr;
    double seconds = 0.0;  ///< onset
    double gate = 0.1;     ///< seconds held
    double midi = 60.0;
    double velocity = 1.0;
};

class SongRenderer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    /// `levels`, when given, receives each instrument's RMS in the dry mix over the whole song.
    static AudioBuffer Render(const Song& song, std::map<std::string, double>* levels = nullptr);
    /// The gain each instrument with a `level` needs: its level over its RMS while it sounds.
    static std::map<const SongInstrument*, double> Balance(const Song& song, const std::vector<SongEvent>& events);
    /// Every note of the song in time order (exposed for checks).
    static std::vector<SongEvent> Events(const Song& song);
    /// Seconds of one pass through the form.
    static double Length(const Song& song);
};

}  // namespace synth

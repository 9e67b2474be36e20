#pragma once
// One playing stream of a long OGG clip, decoded a second ahead of the mixer's requests
// instead of whole into memory (a minute of music is 11 MB decoded, under 1 MB as it is stored). It holds a
// mixer channel, so a stream has the channel's volume, pause and halt like any other sound, and two of them
// can play at once: SDL_mixer's own music player has a single stream, which could not cross-fade one track
// into the next (AudioSystem mixes them).
//
// Made and destroyed on the main thread; between the two only the mixer's thread calls Fill and Skip.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

struct _SDL_AudioStream;

namespace engine {

class MusicStream {
public:
    /// The encoded file, shared with the other streams of its clip.
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;

    /// A stream of `encoded` converted to the mixer's format (`frequency` Hz, SDL sample `format`, `channels`),
    /// from its start, looping when `loop`. Check Ok().
    MusicStream(Bytes encoded, int frequency, uint16_t format, int channels, bool loop);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    bool Ok() const { return open_; }
    /// Writes `bytes` of the next samples into `out`; silence after the end of a stream that does not loop.
    void Fill(uint8_t* out, int bytes) { Deliver(out, bytes, Into::Copy, 128); }
    /// Fill with each sample scaled by `volume`/128 as SDL's mixer scales a sound over silence, in the same pass.
    void FillScaled(uint8_t* out, int bytes, int volume) { Deliver(out, bytes, Into::Scale, volume); }
    /// Adds the next samples at `volume` over what `out` holds, as SDL_MixAudioFormat does (with its clipping).
    void MixInto(uint8_t* out, int bytes, int volume) { Deliver(out, bytes, Into::Mix, volume); }
    /// Whether a stream that does not loop has delivered its last sample.
    bool Finished() const { return finished_; }
    /// A muted stream (its channel at volume 0, a track faded out) keeps its place in the music without
    /// decoding it: it counts the samples it skips and seeks past them when it is heard again. Any thread.
    void SetMuted(bool muted) { muted_ = muted; }
    /// The mixer volume it is heard at, 0..128 (0 mutes it as SetMuted does). Any thread.
    void SetVolume(int volume) {
        volume_ = volume;
        muted_ = volume <= 0;
    }
    int Volume() const { return volume_; }
    /// What Fill does while muted, without writing the silence: the mixer adds nothing for a muted stream.
    /// Once the mute outlasts what was decoded ahead, that memory is given back until the stream is heard.
    void Skip(int bytes);
    /// Frames the decoder has produced so far. Any thread.
    long long DecodedFrames() const { return decodedFrames_.load(std::memory_order_relaxed); }

    /// Play time in seconds of an OGG file, or a negative number when `encoded` is not one.
    static double Length(const std::vector<uint8_t>& encoded);

    /// How far a burst decodes ahead, and what one stream holds at most: a second of 44.1 kHz stereo sound
    /// is 172 KB. Decoding it in one go once a second costs less than in pieces several times a second, each
    /// with the decoder's tables cold again; a burst still takes a small share of a request's 46 ms.
    static constexpr double BURST_SECONDS = 1.0;

    struct Decoder;

private:
    enum class Into { Copy, Scale, Mix };
    void Deliver(uint8_t* out, int bytes, Into into, int volume);
    /// Decodes the next piece into the converter; false at the end (after a loop's rewind, true again).
    bool DecodeMore();
    /// Decodes until the converter holds `bytes` or the stream has no more.
    void DecodeAhead(int bytes);
    /// Moves the decoder past what was skipped while muted.
    void CatchUp();
    /// Bytes decoded and converted, waiting to be heard.
    int Buffered() const;
    /// Moves up to `bytes` of what waits into `out` as `into` says (null: drops them); returns how many.
    int TakeBuffered(uint8_t* out, int bytes, Into into = Into::Copy, int volume = 128);
    void ClearBuffered();

    Bytes encoded_;
    std::unique_ptr<Decoder> decoder_;
    // Null when the file is already in the mixer's format: the decoder then writes straight into pcm_.
    _SDL_AudioStream* converter_ = nullptr;
    std::vector<char> piece_;
    // Pages of its own rather than the heap's: those nobody decodes into (a stream muted from its start) are
    // never touched, a long mute hands them back to the system, and freeing a buffer this size on the mixer's
    // thread would teach the allocator to keep every block up to its size on the heap.
    char* pcm_ = nullptr;
    int pcmSize_ = 0;
    bool pagesDropped_ = false;  // by a mute, since the last burst
    int pcmHead_ = 0;
    int pcmTail_ = 0;
    bool loop_ = false;
    bool open_ = false;
    std::atomic<bool> muted_{false};
    std::atomic<int> volume_{128};
    std::atomic<long long> decodedFrames_{0};
    long long skippedOutFrames_ = 0;
    uint16_t outFormat_ = 0;
    int outFrameBytes_ = 4;
    int outFrequency_ = 44100;
    int burstBytes_ = 0;
    // Nothing more will be decoded: the converter holds the last samples.
    bool drained_ = false;
    bool finished_ = false;
};

}  // namespace engine

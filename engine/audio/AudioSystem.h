#pragma once
// The mixer: SDL2_mixer on the default audio device, or on the driver asked for (headless runs ask for SDL's
// dummy driver). Without a device it plays silent, with SDL's audio closed again. It never fails: without
// sound, voices keep their play state from the clips' lengths, so game logic that asks "is it still playing?"
// behaves the same everywhere. Only one AudioSystem may be open at a time (the mixer is global).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_RWops;

namespace engine {

class AudioClip;
class MusicStream;
class Voice;

struct AudioConfig {
    std::string driver;      ///< SDL audio driver to try first; empty = SDL's own choice
    bool forceSilent = false;  ///< open no mixer at all
    int frequency = 44100;
    /// Sample frames the mixer fills at each request: 2048 at 44.1 kHz is 46 ms, the latency of most desktop
    /// games' sound. Every request wakes the mixer's thread, and a wake-up costs about what mixing does: half as
    /// many requests as at 1024 take a quarter less of the thread's time.
    int bufferFrames = 2048;
    /// Mixer channels to start with (grows up to 256 on demand): the mixer walks every channel on each request,
    /// playing or not, and a level rarely has more than a few sounds at once.
    int channels = 8;
};

class AudioSystem {
public:
    /// OGG clips longer than this stream: a seven-second jingle is over a megabyte decoded, 90 KB as stored.
    static constexpr float STREAM_SECONDS = 5.0f;

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Opens the mixer. Returns whether a mixer is open (on a device or the driver asked for); false means
    /// silent, and then SDL's audio is left as this found it.
    bool Init(const AudioConfig& config = {});
    /// Stops every voice and closes the mixer. Clips stay loaded but can no longer play until Init.
    void Shutdown();
    bool HasMixer() const { return open_; }
    /// The SDL driver in use ("dummy" in headless runs), empty when silent.
    const std::string& DriverName() const { return driver_; }

    /// A clip by file path (WAV or OGG), cached. Null (logged once per path) when it cannot be loaded. OGG files
    /// that play longer than STREAM_SECONDS stream (see AudioClip).
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    /// Drops cached clips nobody else holds.
    void ReleaseUnused();

    /// Advances every voice by `unscaledDelta` seconds (sound plays in real time).
    void Update(float unscaledDelta);
    /// Pauses all sound (the app lost focus); voices do not advance while paused.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// Mixer volume of a channel, 0..128 (-1 when no mixer or no such channel). For tests.
    int ChannelVolume(int channel) const;
    /// Whether the mixer itself reports the channel as playing. For tests.
    bool ChannelPlaying(int channel) const;
    /// Frames decoded so far by the stream on a channel (-1 when none streams there). For tests.
    long long DecodedFrames(int channel) const;

private:
    friend class Voice;
    void Register(Voice* voice);
    void Unregister(Voice* voice);
    /// `voice` has started something: it advances every frame until it falls silent.
    void NoteSounding(Voice* voice);
    /// A free mixer channel now owned by `voice`, or -1 (silent, or all 256 busy).
    int AcquireChannel(Voice* voice);
    void ReleaseChannel(int channel);
    void PlayOnChannel(int channel, const AudioClip& clip, bool loop, float volume);
    void PlayStream(int channel, const AudioClip& clip, bool loop, int volume);
    void SetVolume(int channel, float volume);
    /// Stops the channel and drops the stream it held, if any.
    void Halt(int channel);
    /// Drops the stream of a halted channel.
    void DropStream(size_t slot);
    /// The mixer's thread, before the channels are mixed: the streams' music straight into `out`.
    static void MixStreams(void* self, uint8_t* out, int bytes);
    void MixStreams(uint8_t* out, int bytes);

    std::shared_ptr<AudioClip> LoadStreamed(const std::string& path, SDL_RWops* rw, size_t size);

    bool open_ = false;
    bool sdlAudioInited_ = false;
    bool paused_ = false;
    std::string driver_;
    std::vector<Voice*> channelOwner_;
    std::set<Voice*> voices_;
    // The voices that play: most sources in a scene are silent, and a frame advances only these.
    std::vector<Voice*> sounding_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::set<std::string> failed_;
    int frequency_ = 44100;
    int bytesPerFrame_ = 4;
    uint16_t format_ = 0;
    int outChannels_ = 2;
    // A stream holds its channel with a looping chunk of silence, so that it pauses, halts and reports playing
    // like any other sound. Mixing it there would copy and scale the music twice over with an allocation each
    // time, so while nothing that is heard plays on a channel before it, MixStreams writes it before the
    // channels at the channel's volume (the mixer's channel volume stays 0). Otherwise, where the order of
    // the sums shows under clipping, a channel effect writes it over the silence at its own place.
    // The mixer's thread learns a stream channel's halt and pause from these, set by the main thread just before
    // it tells the mixer, instead of asking the mixer (under its lock) every request: such a channel only ever
    // stops through Halt, and pauses with every channel.
    struct Streaming {
        std::unique_ptr<MusicStream> stream;
        bool halted = false;     // its channel was halted; the main thread is about to drop it
        bool onChannel = false;  // its effect is registered; the mixer's thread's alone
        int channelVolume = 0;   // what the mixer's channel was last set to; the mixer's thread's alone
    };
    std::vector<uint8_t> silence_;
    Mix_Chunk* carrier_ = nullptr;
    // Guards streams_ between the main thread, which alone changes it, and MixStreams. Never held over a Mix_
    // call on the main thread: the mixer's thread holds SDL's lock while it takes this one.
    mutable std::mutex streamsLock_;
    std::vector<Streaming> streams_;
    size_t streamsEnd_ = 0;  // one past the last slot holding a stream
    bool mixPaused_ = false;  // every channel is paused (paused_ as the mixer's thread sees it)
};

}  // namespace engine

#pragma once
// The mixer: SDL2_mixer on the default audio device, or on the driver asked for (headless runs ask for SDL's
// dummy driver). Without a device it plays silent, with SDL's audio closed again. It never fails: without
// sound, voices keep their play state from the clips' lengths, so game logic that asks "is it still playing?"
// behaves the same everywhere. Only one AudioSystem may be open at a time (the mixer is global).
#include <cstdint>
#include <map>
#include <memory>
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
    int channels = 32;       ///< mixer channels to start with (grows up to 256 on demand)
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

private:
    friend class Voice;
    void Register(Voice* voice);
    void Unregister(Voice* voice);
    /// A free mixer channel now owned by `voice`, or -1 (silent, or all 256 busy).
    int AcquireChannel(Voice* voice);
    void ReleaseChannel(int channel);
    void PlayOnChannel(int channel, const AudioClip& clip, bool loop, float volume);
    void PlayStream(int channel, const AudioClip& clip, bool loop);
    void SetVolume(int channel, float volume);

    std::shared_ptr<AudioClip> LoadStreamed(const std::string& path, SDL_RWops* rw, size_t size);

    bool open_ = false;
    bool sdlAudioInited_ = false;
    bool paused_ = false;
    std::string driver_;
    std::vector<Voice*> channelOwner_;
    std::set<Voice*> voices_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::set<std::string> failed_;
    int frequency_ = 44100;
    int bytesPerFrame_ = 4;
    uint16_t format_ = 0;
    int outChannels_ = 2;
    // Streams play on a looping chunk of silence that their channel effect writes over.
    std::vector<uint8_t> silence_;
    Mix_Chunk* carrier_ = nullptr;
    std::vector<std::unique_ptr<MusicStream>> streams_;
};

}  // namespace engine

#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMaxChannels = 256;
bool gMixerTaken = false;

int BytesPerSample(Uint16 format) { return SDL_AUDIO_BITSIZE(format) / 8; }

constexpr int kCarrierFrames = 4096;

// SDL_mixer leaves a loaded sound in its converter's working buffer, which is sized for the largest step of the
// conversion (a mono file played in stereo: up to twice the sound). Most clips are loaded once and kept for
// the whole run, so the sound is moved into a buffer of its own size.
void KeepOnlySound(Mix_Chunk* chunk) {
    if (chunk->allocated != 1 || chunk->abuf == nullptr || chunk->alen == 0) return;
    auto* exact = static_cast<Uint8*>(SDL_malloc(chunk->alen));
    if (exact == nullptr) return;
    std::memcpy(exact, chunk->abuf, chunk->alen);
    SDL_free(chunk->abuf);  // Mix_FreeChunk frees the new one the same way
    chunk->abuf = exact;
}

// The mixer's thread, once per piece of a streamed channel's output: the stream's samples in place of the
// carrier's silence.
void StreamEffect(int, void* buffer, int bytes, void* stream) {
    static_cast<MusicStream*>(stream)->Fill(static_cast<uint8_t*>(buffer), bytes);
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool IsOgg(SDL_RWops* rw) {
    char magic[4] = {};
    const Sint64 at = SDL_RWtell(rw);
    const bool ogg = SDL_RWread(rw, magic, 1, 4) == 4 && std::memcmp(magic, "OggS", 4) == 0;
    SDL_RWseek(rw, at, RW_SEEK_SET);
    return ogg;
}

}  // namespace

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    Shutdown();
    clips_.clear();
    for (Voice* voice : voices_) {
        voice->system_ = nullptr;
        voice->sounding_ = false;
    }
    voices_.clear();
    sounding_.clear();
}

bool AudioSystem::Init(const AudioConfig& config) {
    Shutdown();
    frequency_ = config.frequency > 0 ? config.frequency : 44100;
    if (config.forceSilent) {
        Log::Info("Audio: silent by request");
        return false;
    }
    if (gMixerTaken) {
        Log::Warning("Audio: another mixer is open; this one stays silent");
        return false;
    }
    // The driver asked for is a hint for this start only: a later Init with no wish gets SDL's own choice.
    if (!config.driver.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, config.driver.c_str(), SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!config.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    std::string why;
    if (!started) {
        why = SDL_GetError();
    } else if (Mix_OpenAudio(frequency_, MIX_DEFAULT_FORMAT, 2, std::clamp(config.bufferFrames, 256, 8192)) != 0) {
        why = std::string("\"") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + "\": " +
              Mix_GetError();
        // Nothing of SDL's audio may stay up: on a desktop without a sound card its device watcher would poll
        // for one all session long.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        sdlAudioInited_ = true;
    }
    if (!sdlAudioInited_) {
        // A mixer on the dummy driver would decode music nobody hears; the silent mode keeps the same play state.
        Log::Warning("Audio: no sound device (" + why + "); the game plays silent");
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) != 0) {
        frequency_ = freq;
        bytesPerFrame_ = std::max(1, BytesPerSample(format) * channels);
        format_ = format;
        outChannels_ = channels;
    }
    silence_.assign(static_cast<size_t>(kCarrierFrames * bytesPerFrame_), 0);
    if ((format_ & SDL_AUDIO_MASK_SIGNED) == 0 && SDL_AUDIO_BITSIZE(format_) == 8) std::fill(silence_.begin(), silence_.end(), 0x80);
    carrier_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
    const int wanted = std::clamp(config.channels, 1, kMaxChannels);
    channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(wanted)), nullptr);
    {
        std::lock_guard lock(streamsLock_);
        streams_.clear();
        streams_.resize(channelOwner_.size());
        streamsEnd_ = 0;
        mixPaused_ = false;
    }
    Mix_HookMusic(&AudioSystem::MixStreams, this);
    open_ = true;
    gMixerTaken = true;
    driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    paused_ = false;
    Log::Info("Audio: mixer open on \"" + driver_ + "\"");
    return true;
}

void AudioSystem::Shutdown() {
    for (Voice* voice : voices_) voice->Stop();
    if (open_) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_HaltChannel(-1);
        {
            std::lock_guard lock(streamsLock_);
            streams_.clear();  // halted and unhooked, so no longer fed by the mixer's thread
            streamsEnd_ = 0;
        }
        if (carrier_ != nullptr) Mix_FreeChunk(carrier_);
        carrier_ = nullptr;
        // Drop the cache before the mixer closes; clips still held elsewhere free their chunks safely later.
        clips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        gMixerTaken = false;
    }
    if (sdlAudioInited_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlAudioInited_ = false;
    }
    open_ = false;
    driver_.clear();
    channelOwner_.clear();
}

void AudioSystem::Register(Voice* voice) { voices_.insert(voice); }

void AudioSystem::Unregister(Voice* voice) {
    voices_.erase(voice);
    if (voice->sounding_) {
        sounding_.erase(std::find(sounding_.begin(), sounding_.end(), voice));
        voice->sounding_ = false;
    }
    for (auto& owner : channelOwner_) {
        if (owner == voice) owner = nullptr;
    }
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioClip> {
        if (failed_.insert(path).second) Log::Warning("Audio clip \"" + path + "\" cannot be loaded: " + why);
        return nullptr;
    };
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return fail("missing");
    const Sint64 size = SDL_RWsize(rw);
    if (size <= 0 || static_cast<size_t>(size) > AudioClip::MAX_FILE_BYTES) {
        SDL_RWclose(rw);
        return fail(size <= 0 ? "empty file" : "file too large");
    }
    std::shared_ptr<AudioClip> clip;
    if (open_ && carrier_ != nullptr && IsOgg(rw)) clip = LoadStreamed(path, rw, static_cast<size_t>(size));
    if (clip) {
        // streamed: the file is read and closed
    } else if (open_) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) return fail(Mix_GetError());
        KeepOnlySound(chunk);
        const float length = static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame_ * frequency_);
        clip = std::make_shared<AudioClip>(path, chunk, length);
    } else if (IsOgg(rw)) {
        // Without a mixer only the length matters: the stream's header and last page give it.
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        const bool read = SDL_RWread(rw, bytes.data(), 1, bytes.size()) == bytes.size();
        SDL_RWclose(rw);
        const double length = read ? MusicStream::Length(bytes) : -1.0;
        if (length < 0.0) return fail("not a readable OGG stream");
        clip = std::make_shared<AudioClip>(path, nullptr, static_cast<float>(length));
    } else {
        // Without a mixer only the length matters; WAV headers give it, other formats count as zero length.
        SDL_AudioSpec wav;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        float length = 0.0f;
        if (SDL_LoadWAV_RW(rw, 1, &wav, &buffer, &bytes)) {
            const int frame = BytesPerSample(wav.format) * std::max<int>(1, wav.channels);
            length = static_cast<float>(bytes) / static_cast<float>(std::max(1, frame) * std::max(1, wav.freq));
            SDL_FreeWAV(buffer);
        }
        clip = std::make_shared<AudioClip>(path, nullptr, length);
    }
    clips_[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::LoadStreamed(const std::string& path, SDL_RWops* rw, size_t size) {
    auto bytes = std::make_shared<std::vector<uint8_t>>(size);
    const Sint64 at = SDL_RWtell(rw);
    if (SDL_RWread(rw, bytes->data(), 1, size) != size) {
        SDL_RWseek(rw, at, RW_SEEK_SET);
        return nullptr;
    }
    const double length = MusicStream::Length(*bytes);
    if (length < STREAM_SECONDS) {
        // Short, or not a stream we can read: decoded whole as before.
        SDL_RWseek(rw, at, RW_SEEK_SET);
        return nullptr;
    }
    SDL_RWclose(rw);
    // Read again from the file for each play: a track waiting for its turn holds no memory.
    return std::make_shared<AudioClip>(path, std::move(bytes), static_cast<float>(length), true);
}

void AudioSystem::ReleaseUnused() {
    for (auto it = clips_.begin(); it != clips_.end();) {
        it = it->second.use_count() == 1 ? clips_.erase(it) : std::next(it);
    }
}

void AudioSystem::Update(float unscaledDelta) {
    if (paused_ || !(unscaledDelta > 0.0f)) return;
    // Advancing only releases and takes mixer channels: no voice comes or goes meanwhile.
    for (size_t i = 0; i < sounding_.size();) {
        Voice* voice = sounding_[i];
        voice->Advance(unscaledDelta);
        if (voice->IsPlaying()) {
            ++i;
            continue;
        }
        voice->sounding_ = false;
        sounding_[i] = sounding_.back();
        sounding_.pop_back();
    }
}

void AudioSystem::NoteSounding(Voice* voice) {
    if (voice->sounding_) return;
    voice->sounding_ = true;
    sounding_.push_back(voice);
}

void AudioSystem::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (!open_) return;
    {
        std::lock_guard lock(streamsLock_);
        mixPaused_ = paused;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

int AudioSystem::AcquireChannel(Voice* voice) {
    if (!open_) return -1;
    for (size_t i = 0; i < channelOwner_.size(); ++i) {
        if (!channelOwner_[i]) {
            channelOwner_[i] = voice;
            return static_cast<int>(i);
        }
    }
    if (channelOwner_.size() < static_cast<size_t>(kMaxChannels)) {
        const int grown = Mix_AllocateChannels(std::min(kMaxChannels, static_cast<int>(channelOwner_.size()) * 2));
        const size_t first = channelOwner_.size();
        channelOwner_.resize(static_cast<size_t>(grown), nullptr);
        {
            std::lock_guard lock(streamsLock_);
            streams_.resize(channelOwner_.size());
        }
        if (first < channelOwner_.size()) {
            channelOwner_[first] = voice;
            return static_cast<int>(first);
        }
    }
    return -1;
}

void AudioSystem::ReleaseChannel(int channel) {
    if (channel < 0 || static_cast<size_t>(channel) >= channelOwner_.size()) return;
    if (open_) Halt(channel);
    channelOwner_[static_cast<size_t>(channel)] = nullptr;
}

void AudioSystem::Halt(int channel) {
    const auto slot = static_cast<size_t>(channel);
    {
        std::lock_guard lock(streamsLock_);
        if (slot < streams_.size() && streams_[slot].stream) streams_[slot].halted = true;
    }
    Mix_HaltChannel(channel);
    DropStream(slot);
}

void AudioSystem::DropStream(size_t slot) {
    // The halt unhooked the channel's effect and MixStreams passes over a halted channel: once the lock is
    // ours, nothing on the mixer's thread holds the stream.
    std::unique_ptr<MusicStream> gone;
    std::lock_guard lock(streamsLock_);
    if (slot < streams_.size()) gone = std::move(streams_[slot].stream);
    while (streamsEnd_ > 0 && !streams_[streamsEnd_ - 1].stream) --streamsEnd_;
}

void AudioSystem::PlayOnChannel(int channel, const AudioClip& clip, bool loop, float volume) {
    if (!open_ || channel < 0 || (!clip.Chunk() && !clip.Streamed())) return;
    if (clip.Streamed()) {
        PlayStream(channel, clip, loop, MixerVolume(volume));
    } else {
        if (static_cast<size_t>(channel) < streams_.size() && streams_[static_cast<size_t>(channel)].stream) {
            // A clip in place of a stream that held the channel: the stream must not be mixed over it.
            Halt(channel);
        }
        SetVolume(channel, volume);
        if (Mix_PlayChannel(channel, clip.Chunk(), loop ? -1 : 0) < 0) {
            Log::Warning("Audio: cannot play " + clip.Name() + ": " + Mix_GetError());
        }
    }
    if (paused_) Mix_Pause(channel);
}

void AudioSystem::PlayStream(int channel, const AudioClip& clip, bool loop, int volume) {
    const auto slot = static_cast<size_t>(channel);
    if (slot >= streams_.size() || carrier_ == nullptr) return;
    auto stream = std::make_unique<MusicStream>(clip.Encoded(), frequency_, format_, outChannels_, loop);
    stream->SetVolume(volume);
    if (!stream->Ok()) {
        Log::Warning("Audio: cannot stream " + clip.Name());
        return;
    }
    // The old stream goes once nothing can mix it any more: not its effect (the halt unhooks it), nor
    // MixStreams on a channel that plays again.
    Halt(channel);
    Mix_Volume(channel, 0);
    if (Mix_PlayChannel(channel, carrier_, -1) < 0) {
        Log::Warning("Audio: cannot play " + clip.Name() + ": " + Mix_GetError());
        return;
    }
    std::lock_guard lock(streamsLock_);
    streams_[slot] = Streaming{std::move(stream), false, 0};
    streamsEnd_ = std::max(streamsEnd_, slot + 1);
}

void AudioSystem::SetVolume(int channel, float volume) {
    if (!open_ || channel < 0) return;
    const auto slot = static_cast<size_t>(channel);
    // Only the main thread changes streams_, so it reads it without the lock. A stream's channel volume is
    // MixStreams' to set.
    if (slot < streams_.size() && streams_[slot].stream) {
        streams_[slot].stream->SetVolume(MixerVolume(volume));
        return;
    }
    Mix_Volume(channel, MixerVolume(volume));
}

void AudioSystem::MixStreams(void* self, uint8_t* out, int bytes) { static_cast<AudioSystem*>(self)->MixStreams(out, bytes); }

void AudioSystem::MixStreams(uint8_t* out, int bytes) {
    std::lock_guard lock(streamsLock_);
    bool silent = true;   // `out` holds nothing but the mixer's silence
    bool inOrder = true;  // nothing heard so far is left for the channels to mix
    // Channels after the last stream's are the mixer's alone.
    for (size_t slot = 0; slot < streamsEnd_; ++slot) {
        const int channel = static_cast<int>(slot);
        Streaming& s = streams_[slot];
        if (!s.stream) {
            if (inOrder && !mixPaused_ && Mix_Playing(channel) && Mix_Volume(channel, -1) > 0) inOrder = false;
            continue;
        }
        if (s.halted) continue;
        MusicStream& stream = *s.stream;
        const int volume = stream.Volume();
        if (!inOrder && !s.onChannel) {
            s.onChannel = Mix_RegisterEffect(channel, StreamEffect, nullptr, &stream) != 0;
        } else if (inOrder && s.onChannel) {
            Mix_UnregisterEffect(channel, StreamEffect);
            s.onChannel = false;
        }
        // Each Mix_ call takes SDL's lock once more: the volume is set only when it changes.
        const int channelVolume = s.onChannel ? volume : 0;
        if (s.channelVolume != channelVolume) {
            Mix_Volume(channel, channelVolume);
            s.channelVolume = channelVolume;
        }
        if (s.onChannel || mixPaused_) continue;
        if (volume <= 0) {
            stream.Skip(bytes);
            continue;
        }
        if (stream.Finished()) continue;
        // Over the mixer's silence the samples are scaled as they are copied out of the stream, in one pass.
        if (silent && format_ == AUDIO_S16SYS) {
            stream.FillScaled(out, bytes, volume);
        } else {
            stream.MixInto(out, bytes, volume);
        }
        silent = false;
    }
}

int AudioSystem::ChannelVolume(int channel) const {
    if (!open_ || channel < 0 || static_cast<size_t>(channel) >= channelOwner_.size()) return -1;
    const auto slot = static_cast<size_t>(channel);
    if (slot < streams_.size() && streams_[slot].stream) return streams_[slot].stream->Volume();
    return Mix_Volume(channel, -1);
}

long long AudioSystem::DecodedFrames(int channel) const {
    const auto slot = static_cast<size_t>(channel);
    if (channel < 0 || slot >= streams_.size() || !streams_[slot].stream) return -1;
    return streams_[slot].stream->DecodedFrames();
}

bool AudioSystem::ChannelPlaying(int channel) const {
    if (!open_ || channel < 0 || static_cast<size_t>(channel) >= channelOwner_.size()) return false;
    return Mix_Playing(channel) != 0;
}

}  // namespace engine

#include "engine/audio/MusicStream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

constexpr size_t kPieceBytes = 16 * 1024;
// A file whose every read yields nothing would spin a looping stream for ever inside the mixer's thread.
constexpr int kMaxEmptyRewinds = 2;

#if defined(__SSE2__)
// ov_read's own conversion, sample for sample: the float times 32768, rounded to the nearest (as its
// cvtsd2si does; float to double is exact) and clipped to 16 bits (packs saturates as its clamp does),
// four frames at a time instead of one sample.
int16_t ToS16(float sample) {
    const int v = _mm_cvtss_si32(_mm_set_ss(sample * 32768.f));
    return static_cast<int16_t>(std::clamp(v, -32768, 32767));
}

void Interleave(float* const* pcm, int channels, long frames, int16_t* out) {
    long i = 0;
    if (channels == 2) {
        const __m128 scale = _mm_set1_ps(32768.f);
        for (; i + 4 <= frames; i += 4) {
            const __m128i l = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(pcm[0] + i), scale));
            const __m128i r = _mm_cvtps_epi32(_mm_mul_ps(_mm_loadu_ps(pcm[1] + i), scale));
            const __m128i lr = _mm_unpacklo_epi16(_mm_packs_epi32(l, l), _mm_packs_epi32(r, r));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), lr);
        }
    }
    for (; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) out[i * channels + c] = ToS16(pcm[c][i]);
    }
}
#endif

// What SDL_MixAudioFormat adds to silence for 16-bit samples: each scaled by volume/128, truncated toward zero.
void CopyScaledS16(const char* from, uint8_t* to, int count, int volume) {
    const auto* in = reinterpret_cast<const int16_t*>(from);
    auto* out = reinterpret_cast<int16_t*>(to);
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi16(static_cast<int16_t>(volume));
    const __m128i towardZero = _mm_set1_epi32(127);
    // The 32-bit products of eight samples, rounded toward zero as C's division does, before the shift.
    auto scaled = [&](__m128i p) { return _mm_srai_epi32(_mm_add_epi32(p, _mm_and_si128(_mm_srai_epi32(p, 31), towardZero)), 7); };
    for (; i + 8 <= count; i += 8) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i lo = _mm_mullo_epi16(x, v);
        const __m128i hi = _mm_mulhi_epi16(x, v);
        const __m128i q = _mm_packs_epi32(scaled(_mm_unpacklo_epi16(lo, hi)), scaled(_mm_unpackhi_epi16(lo, hi)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), q);
    }
#endif
    for (; i < count; ++i) out[i] = static_cast<int16_t>(in[i] * volume / 128);
}

#if defined(__unix__) || defined(__APPLE__)
char* MapPages(size_t bytes) {
    void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return at == MAP_FAILED ? nullptr : static_cast<char*>(at);
}
void UnmapPages(char* at, size_t bytes) {
    if (at != nullptr) munmap(at, bytes);
}
// The pages read as zeros again and count for nothing until written.
void DropPages(char* at, size_t bytes) { madvise(at, bytes, MADV_DONTNEED); }
#else
char* MapPages(size_t bytes) { return new (std::nothrow) char[bytes]; }
void UnmapPages(char* at, size_t) { delete[] at; }
void DropPages(char*, size_t) {}
#endif

struct Reader {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t at = 0;
};

size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
    auto* r = static_cast<Reader*>(source);
    if (size == 0) return 0;
    const size_t left = r->bytes->size() - r->at;
    const size_t n = std::min(count, left / size);
    std::memcpy(out, r->bytes->data() + r->at, n * size);
    r->at += n * size;
    return n;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(source);
    ogg_int64_t to = offset;
    if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(r->at);
    if (whence == SEEK_END) to += static_cast<ogg_int64_t>(r->bytes->size());
    if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes->size())) return -1;
    r->at = static_cast<size_t>(to);
    return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

const ov_callbacks kMemory{ReadBytes, SeekBytes, nullptr, TellBytes};

}  // namespace

struct MusicStream::Decoder {
    Reader reader;
    OggVorbis_File file{};
    bool open = false;
    int frequency = 0;
    int channels = 0;
    ~Decoder() {
        if (open) ov_clear(&file);
    }
    /// The next samples as 16-bit host-order PCM: bytes written, 0 at the end, or the decoder's error. `own`
    /// converts them here, which costs less than the decoder's per-sample loop.
    long Read(char* into, int room, bool own) {
        int section = 0;
#if defined(__SSE2__)
        if (own) {
            float** pcm = nullptr;
            const int frameBytes = 2 * channels;
            const long frames = ov_read_float(&file, &pcm, room / frameBytes, &section);
            if (frames <= 0) return frames;
            Interleave(pcm, channels, frames, reinterpret_cast<int16_t*>(into));
            return frames * frameBytes;
        }
#endif
        (void)own;
        return ov_read(&file, into, room, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    }
    bool Open(const std::vector<uint8_t>* bytes) {
        reader = {bytes, 0};
        if (ov_open_callbacks(&reader, &file, nullptr, 0, kMemory) != 0) return false;
        open = true;
        const vorbis_info* info = ov_info(&file, -1);
        if (info == nullptr || info->channels < 1 || info->channels > 8 || info->rate <= 0) return false;
        frequency = static_cast<int>(info->rate);
        channels = info->channels;
        return true;
    }
};

double MusicStream::Length(const std::vector<uint8_t>& encoded) {
    Decoder d;
    if (!d.Open(&encoded)) return -1.0;
    const double seconds = ov_time_total(&d.file, -1);
    return seconds >= 0.0 ? seconds : -1.0;
}

MusicStream::MusicStream(Bytes encoded, int frequency, uint16_t format, int channels, bool loop)
    : encoded_(std::move(encoded)), decoder_(std::make_unique<Decoder>()), loop_(loop) {
    if (!encoded_ || !decoder_->Open(encoded_.get())) return;
    outFormat_ = format;
    outFrameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, channels));
    outFrequency_ = std::max(1, frequency);
    burstBytes_ = static_cast<int>(static_cast<double>(outFrequency_) * BURST_SECONDS) * outFrameBytes_;
    // The game's tracks are stored as the mixer plays: a converter would only copy them once more.
    const bool asPlayed =
        format == AUDIO_S16SYS && channels == decoder_->channels && frequency == decoder_->frequency;
    if (asPlayed) {
        pcm_ = MapPages(static_cast<size_t>(burstBytes_) + kPieceBytes);
        if (pcm_ == nullptr) return;
        pcmSize_ = burstBytes_ + static_cast<int>(kPieceBytes);
    } else {
        converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(decoder_->channels), decoder_->frequency,
                                        format, static_cast<Uint8>(channels), frequency);
        if (converter_ == nullptr) return;
        piece_.resize(kPieceBytes);
    }
    open_ = true;
}

MusicStream::~MusicStream() {
    if (converter_ != nullptr) SDL_FreeAudioStream(converter_);
    UnmapPages(pcm_, static_cast<size_t>(pcmSize_));
}

int MusicStream::Buffered() const {
    return converter_ != nullptr ? SDL_AudioStreamAvailable(converter_) : pcmTail_ - pcmHead_;
}

int MusicStream::TakeBuffered(uint8_t* out, int bytes, Into into, int volume) {
    if (into == Into::Scale && volume >= 128) into = Into::Copy;
    if (converter_ != nullptr) {
        if (out != nullptr && into != Into::Mix) {
            const int got = std::max(0, SDL_AudioStreamGet(converter_, out, bytes));
            if (into == Into::Scale) CopyScaledS16(reinterpret_cast<const char*>(out), out, got / 2, volume);
            return got;
        }
        int taken = 0;
        while (taken < bytes) {
            const int got = SDL_AudioStreamGet(converter_, piece_.data(), std::min(bytes - taken, static_cast<int>(piece_.size())));
            if (got <= 0) break;
            if (out != nullptr) {
                SDL_MixAudioFormat(out + taken, reinterpret_cast<const Uint8*>(piece_.data()), outFormat_,
                                   static_cast<Uint32>(got), volume);
            }
            taken += got;
        }
        return taken;
    }
    const int n = std::min(bytes, pcmTail_ - pcmHead_);
    if (out != nullptr && n > 0) {
        const char* from = pcm_ + pcmHead_;
        switch (into) {
            case Into::Copy: std::memcpy(out, from, static_cast<size_t>(n)); break;
            case Into::Scale: CopyScaledS16(from, out, n / 2, volume); break;
            case Into::Mix:
                SDL_MixAudioFormat(out, reinterpret_cast<const Uint8*>(from), outFormat_, static_cast<Uint32>(n), volume);
                break;
        }
    }
    pcmHead_ += n;
    if (pcmHead_ == pcmTail_) pcmHead_ = pcmTail_ = 0;
    return n;
}

void MusicStream::ClearBuffered() {
    if (converter_ != nullptr) SDL_AudioStreamClear(converter_);
    pcmHead_ = pcmTail_ = 0;
}

bool MusicStream::DecodeMore() {
    for (int rewinds = 0; rewinds <= kMaxEmptyRewinds; ++rewinds) {
        char* into = converter_ != nullptr ? piece_.data() : pcm_ + pcmTail_;
        const int room = converter_ != nullptr ? static_cast<int>(piece_.size())
                                               : std::min<int>(kPieceBytes, pcmSize_ - pcmTail_);
        const long got = decoder_->Read(into, room, converter_ == nullptr);
        if (got > 0) {
            decodedFrames_.fetch_add(got / (2 * decoder_->channels), std::memory_order_relaxed);
            if (converter_ == nullptr) {
                pcmTail_ += static_cast<int>(got);
                return true;
            }
            return SDL_AudioStreamPut(converter_, piece_.data(), static_cast<int>(got)) == 0;
        }
        if (got < 0 && got != OV_HOLE) return false;  // a damaged page: stop rather than loop on it
        if (got == OV_HOLE) continue;
        if (!loop_ || ov_raw_seek(&decoder_->file, 0) != 0) return false;
    }
    return false;
}

void MusicStream::DecodeAhead(int bytes) {
    if (converter_ == nullptr) {
        pagesDropped_ = false;
        // What still waits moves to the front (less than one request), so that a burst decodes into one run.
        const int waiting = pcmTail_ - pcmHead_;
        // Requests larger than a burst (never the mixer's) need the room.
        const int needed = bytes + static_cast<int>(kPieceBytes);
        if (pcmSize_ < needed) {
            char* grown = MapPages(static_cast<size_t>(needed));
            if (grown == nullptr) {
                drained_ = true;
                return;
            }
            if (waiting > 0) std::memcpy(grown, pcm_ + pcmHead_, static_cast<size_t>(waiting));
            UnmapPages(pcm_, static_cast<size_t>(pcmSize_));
            pcm_ = grown;
            pcmSize_ = needed;
        } else if (pcmHead_ > 0 && waiting > 0) {
            std::memmove(pcm_, pcm_ + pcmHead_, static_cast<size_t>(waiting));
        }
        pcmHead_ = 0;
        pcmTail_ = waiting;
    }
    while (Buffered() < bytes) {
        if (!DecodeMore()) {
            // The end (or a damaged page): what the converter still holds is the last of the stream.
            if (converter_ != nullptr) SDL_AudioStreamFlush(converter_);
            drained_ = true;
            return;
        }
    }
}

void MusicStream::CatchUp() {
    const long long skipped = skippedOutFrames_;
    skippedOutFrames_ = 0;
    // What was decoded but still waits in the converter had not been heard either: a short mute only drops
    // some of it, which costs no seek.
    const long long waiting = Buffered() / outFrameBytes_;
    if (skipped <= waiting) {
        TakeBuffered(nullptr, static_cast<int>(skipped * outFrameBytes_));
        return;
    }
    if (drained_) {
        // Nothing more to decode: the mute outlasted the last samples.
        ClearBuffered();
        finished_ = true;
        return;
    }
    const ogg_int64_t total = ov_pcm_total(&decoder_->file, -1);
    const ogg_int64_t decoded = ov_pcm_tell(&decoder_->file);
    if (total <= 0 || decoded < 0) return;
    ogg_int64_t to = decoded + (skipped - waiting) * decoder_->frequency / outFrequency_;
    if (to >= total) {
        if (!loop_) {
            ClearBuffered();
            finished_ = true;
            return;
        }
        to %= total;
    }
    ClearBuffered();
    if (ov_pcm_seek(&decoder_->file, to) != 0) ov_raw_seek(&decoder_->file, 0);
}

void MusicStream::Skip(int bytes) {
    skippedOutFrames_ += bytes / outFrameBytes_;
    // A mute longer than what waits has made all of it stale: its memory goes back until the stream is heard.
    const int waiting = pcmTail_ - pcmHead_;
    if (!pagesDropped_ && pcm_ != nullptr && converter_ == nullptr && skippedOutFrames_ * outFrameBytes_ >= waiting) {
        skippedOutFrames_ -= waiting / outFrameBytes_;
        pcmHead_ = pcmTail_ = 0;
        DropPages(pcm_, static_cast<size_t>(pcmSize_));
        pagesDropped_ = true;
    }
}

void MusicStream::Deliver(uint8_t* out, int bytes, Into into, int volume) {
    // Silence adds nothing to a mix.
    const auto silenceFrom = [&](int at) {
        if (into != Into::Mix && at < bytes) std::memset(out + at, 0, static_cast<size_t>(bytes - at));
    };
    if (muted_) {
        Skip(bytes);
        silenceFrom(0);
        return;
    }
    if (skippedOutFrames_ > 0 && open_ && !finished_) CatchUp();
    int written = 0;
    if (open_ && !finished_) {
        // Decoding many pieces in one go runs the decoder with its tables warm, once a second, instead of once
        // a request with everything it touches cold again.
        if (!drained_ && Buffered() < bytes) DecodeAhead(std::max(burstBytes_, bytes));
        written = TakeBuffered(out, bytes, into, volume);
        if (drained_ && Buffered() == 0) finished_ = true;
    }
    silenceFrom(written);
}

}  // namespace engine

#include "engine/audio/MusicStream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr size_t kPieceBytes = 16 * 1024;
// How far a burst decodes ahead: 0.3 s of stereo 16-bit sound is 53 KB per playing stream.
constexpr double kBurstSeconds = 0.3;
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
    outFrameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, channels));
    outFrequency_ = std::max(1, frequency);
    burstBytes_ = static_cast<int>(static_cast<double>(outFrequency_) * kBurstSeconds) * outFrameBytes_;
    // The game's tracks are stored as the mixer plays: a converter would only copy them once more.
    const bool asPlayed =
        format == AUDIO_S16SYS && channels == decoder_->channels && frequency == decoder_->frequency;
    if (asPlayed) {
        pcm_.resize(static_cast<size_t>(burstBytes_) + kPieceBytes);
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
}

int MusicStream::Buffered() const {
    return converter_ != nullptr ? SDL_AudioStreamAvailable(converter_) : pcmTail_ - pcmHead_;
}

int MusicStream::TakeBuffered(uint8_t* out, int bytes) {
    if (converter_ != nullptr) {
        if (out != nullptr) return std::max(0, SDL_AudioStreamGet(converter_, out, bytes));
        int dropped = 0;
        while (dropped < bytes) {
            const int got = SDL_AudioStreamGet(converter_, piece_.data(), std::min(bytes - dropped, static_cast<int>(piece_.size())));
            if (got <= 0) break;
            dropped += got;
        }
        return dropped;
    }
    const int n = std::min(bytes, pcmTail_ - pcmHead_);
    if (out != nullptr && n > 0) std::memcpy(out, pcm_.data() + pcmHead_, static_cast<size_t>(n));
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
        char* into = converter_ != nullptr ? piece_.data() : pcm_.data() + pcmTail_;
        const int room = converter_ != nullptr ? static_cast<int>(piece_.size())
                                               : std::min<int>(kPieceBytes, static_cast<int>(pcm_.size()) - pcmTail_);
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
        // What still waits moves to the front (less than one request), so that a burst decodes into one run.
        const int waiting = pcmTail_ - pcmHead_;
        if (pcmHead_ > 0 && waiting > 0) std::memmove(pcm_.data(), pcm_.data() + pcmHead_, static_cast<size_t>(waiting));
        pcmHead_ = 0;
        pcmTail_ = waiting;
        // Requests larger than a burst (never the mixer's) need the room.
        if (pcm_.size() < static_cast<size_t>(bytes) + kPieceBytes) pcm_.resize(static_cast<size_t>(bytes) + kPieceBytes);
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

void MusicStream::Fill(uint8_t* out, int bytes) {
    if (muted_) {
        Skip(bytes);
        std::memset(out, 0, static_cast<size_t>(bytes));
        return;
    }
    if (skippedOutFrames_ > 0 && open_ && !finished_) CatchUp();
    int written = 0;
    if (open_ && !finished_) {
        // Decoding many pieces in one go runs the decoder with its tables warm, a few times a second, instead
        // of once a request with everything it touches cold again.
        if (!drained_ && Buffered() < bytes) DecodeAhead(std::max(burstBytes_, bytes));
        written = TakeBuffered(out, bytes);
        if (drained_ && Buffered() == 0) finished_ = true;
    }
    if (written < bytes) std::memset(out + written, 0, static_cast<size_t>(bytes - written));
}

}  // namespace engine

#include "engine/audio/MusicStream.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr size_t kPieceBytes = 16 * 1024;
// How far a burst decodes ahead: 0.3 s of stereo 16-bit sound is 53 KB per playing stream.
constexpr double kBurstSeconds = 0.3;
// A file whose every read yields nothing would spin a looping stream for ever inside the mixer's thread.
constexpr int kMaxEmptyRewinds = 2;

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
    converter_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(decoder_->channels), decoder_->frequency,
                                    format, static_cast<Uint8>(channels), frequency);
    if (converter_ == nullptr) return;
    outFrameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * std::max(1, channels));
    outFrequency_ = std::max(1, frequency);
    burstBytes_ = static_cast<int>(static_cast<double>(outFrequency_) * kBurstSeconds) * outFrameBytes_;
    piece_.resize(kPieceBytes);
    open_ = true;
}

MusicStream::~MusicStream() {
    if (converter_ != nullptr) SDL_FreeAudioStream(converter_);
}

bool MusicStream::DecodeMore() {
    for (int rewinds = 0; rewinds <= kMaxEmptyRewinds; ++rewinds) {
        int section = 0;
        const long got = ov_read(&decoder_->file, piece_.data(), static_cast<int>(piece_.size()),
                                 SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (got > 0) return SDL_AudioStreamPut(converter_, piece_.data(), static_cast<int>(got)) == 0;
        if (got < 0 && got != OV_HOLE) return false;  // a damaged page: stop rather than loop on it
        if (got == OV_HOLE) continue;
        if (!loop_ || ov_raw_seek(&decoder_->file, 0) != 0) return false;
    }
    return false;
}

void MusicStream::DecodeAhead(int bytes) {
    while (SDL_AudioStreamAvailable(converter_) < bytes) {
        if (!DecodeMore()) {
            // The end (or a damaged page): what the converter still holds is the last of the stream.
            SDL_AudioStreamFlush(converter_);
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
    const long long waiting = SDL_AudioStreamAvailable(converter_) / outFrameBytes_;
    if (skipped <= waiting) {
        for (long long left = skipped * outFrameBytes_; left > 0;) {
            const auto take = static_cast<int>(std::min<long long>(left, static_cast<long long>(piece_.size())));
            const int got = SDL_AudioStreamGet(converter_, piece_.data(), take);
            if (got <= 0) break;
            left -= got;
        }
        return;
    }
    if (drained_) {
        // Nothing more to decode: the mute outlasted the last samples.
        SDL_AudioStreamClear(converter_);
        finished_ = true;
        return;
    }
    const ogg_int64_t total = ov_pcm_total(&decoder_->file, -1);
    const ogg_int64_t decoded = ov_pcm_tell(&decoder_->file);
    if (total <= 0 || decoded < 0) return;
    ogg_int64_t to = decoded + (skipped - waiting) * decoder_->frequency / outFrequency_;
    if (to >= total) {
        if (!loop_) {
            SDL_AudioStreamClear(converter_);
            finished_ = true;
            return;
        }
        to %= total;
    }
    SDL_AudioStreamClear(converter_);
    if (ov_pcm_seek(&decoder_->file, to) != 0) ov_raw_seek(&decoder_->file, 0);
}

void MusicStream::Fill(uint8_t* out, int bytes) {
    if (muted_) {
        skippedOutFrames_ += bytes / outFrameBytes_;
        std::memset(out, 0, static_cast<size_t>(bytes));
        return;
    }
    if (skippedOutFrames_ > 0 && open_ && !finished_) CatchUp();
    int written = 0;
    if (open_ && !finished_) {
        // Decoding many pieces in one go runs the decoder with its tables warm, a few times a second, instead
        // of once a request with everything it touches cold again.
        if (!drained_ && SDL_AudioStreamAvailable(converter_) < bytes) DecodeAhead(std::max(burstBytes_, bytes));
        written = std::max(0, SDL_AudioStreamGet(converter_, out, bytes));
        if (drained_ && SDL_AudioStreamAvailable(converter_) == 0) finished_ = true;
    }
    if (written < bytes) std::memset(out + written, 0, static_cast<size_t>(bytes - written));
}

}  // namespace engine

/*
 * Holds a sound either as a decoded chunk, which the clip owns and frees, or as encoded bytes for
 * streaming. Encoded hands out those bytes from memory, or reads them from the file named by the
 * clip and shares them while a caller still holds them.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds)
    : name_(std::move(name)), chunk_(chunk), length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

AudioClip::AudioClip(std::string name, Bytes encoded, float lengthSeconds, bool fromFile)
    : name_(std::move(name)), chunk_(nullptr), streamed_(encoded != nullptr), fromFile_(fromFile),
      length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {
    // A clip from a file drops the bytes here; they only showed that it is streamed.
    if (!fromFile_) encoded_ = std::move(encoded);
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

AudioClip::Bytes AudioClip::Encoded() const {
    if (!streamed_) return nullptr;
    if (!fromFile_) return encoded_;
    if (Bytes shared = playing_.lock()) return shared;
    SDL_RWops* rw = SDL_RWFromFile(name_.c_str(), "rb");
    if (rw == nullptr) {
        Log::Warning("Audio clip \"" + name_ + "\" cannot be read again: missing");
        return nullptr;
    }
    const Sint64 size = SDL_RWsize(rw);
    // An unknown size (negative), zero or one above the limit gives an empty buffer, which counts
    // as a failed read below.
    auto bytes = std::make_shared<std::vector<uint8_t>>(size > 0 && static_cast<size_t>(size) <= MAX_FILE_BYTES ? static_cast<size_t>(size) : 0);
    const bool read = !bytes->empty() && SDL_RWread(rw, bytes->data(), 1, bytes->size()) == bytes->size();
    SDL_RWclose(rw);
    if (!read) {
        Log::Warning("Audio clip \"" + name_ + "\" cannot be read again");
        return nullptr;
    }
    playing_ = bytes;
    return bytes;
}

}  // namespace engine

#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds)
    : name_(std::move(name)), chunk_(chunk), length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

AudioClip::AudioClip(std::string name, std::shared_ptr<const std::vector<uint8_t>> encoded, float lengthSeconds)
    : name_(std::move(name)), chunk_(nullptr), encoded_(std::move(encoded)),
      length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine

#pragma once
// A sound by name: short ones decoded whole into memory (any number of voices play them at once), long OGG
// files (music) kept as they are stored and decoded while they play, one stream per playing voice, so that two
// voices can still cross-fade from one track to the next.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    /// Takes ownership of `chunk` (null for a clip known only by its length, when no mixer is open).
    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    /// A streamed clip over its encoded file.
    AudioClip(std::string name, std::shared_ptr<const std::vector<uint8_t>> encoded, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Play time in seconds at normal speed (0 when unknown).
    float Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_; }
    /// Whether the clip plays as a stream from its encoded file.
    bool Streamed() const { return encoded_ != nullptr; }
    const std::shared_ptr<const std::vector<uint8_t>>& Encoded() const { return encoded_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    std::shared_ptr<const std::vector<uint8_t>> encoded_;
    float length_;
};

}  // namespace engine

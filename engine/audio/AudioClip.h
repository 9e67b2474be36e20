#pragma once
// A decoded sound, loaded whole into memory (short effects and music alike, so that any number of voices can
// play music at once and cross-fade on mixer channels).
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    /// Takes ownership of `chunk` (null for a clip known only by its length, when no mixer is open).
    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Play time in seconds at normal speed (0 when unknown).
    float Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    float length_;
};

}  // namespace engine

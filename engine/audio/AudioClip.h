#pragma once
// A sound by name: short ones decoded whole into memory (any number of voices play them at once), long OGG
// files (music) read as they are stored while a voice plays them and decoded as they play, one stream per
// playing voice, so that two voices can still cross-fade from one track to the next.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    using Bytes = std::shared_ptr<const std::vector<uint8_t>>;
    /// The largest file a clip is read from.
    static constexpr size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

    /// Takes ownership of `chunk` (null for a clip known only by its length, when no mixer is open).
    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    /// A streamed clip over its encoded file. With `fromFile` the name is the file's path: the bytes are held
    /// only while a stream plays them and read from the file again for the next one (a track that waits for
    /// its turn costs no memory).
    AudioClip(std::string name, Bytes encoded, float lengthSeconds, bool fromFile = false);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    /// Play time in seconds at normal speed (0 when unknown).
    float Length() const { return length_; }
    Mix_Chunk* Chunk() const { return chunk_; }
    /// Whether the clip plays as a stream from its encoded file.
    bool Streamed() const { return streamed_; }
    /// The encoded file for a stream to play from; null (logged) when it can no longer be read. Main thread.
    Bytes Encoded() const;
    /// Whether the encoded file is in memory now.
    bool Held() const { return fromFile_ ? !playing_.expired() : encoded_ != nullptr; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    bool streamed_ = false;
    bool fromFile_ = false;
    Bytes encoded_;                                          // held for a clip not read from a file
    mutable std::weak_ptr<const std::vector<uint8_t>> playing_;  // what the streams of a file's clip share
    float length_;
};

}  // namespace engine

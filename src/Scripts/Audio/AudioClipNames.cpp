/*
 * Answers lookups over the constant clip table by walking it from the front, with no index or
 * cache. Clip pointers handed out point into that static table, so they stay valid for the whole
 * run and nobody frees them. An unmatched lookup gives nullptr, the caller's own text or an empty
 * list, depending on the method.
 */
#include "Scripts/Audio/AudioClipNames.h"

namespace {

constexpr bool NamesAndPathsAreUnique() {
    const auto& clips = AudioClipNames::CLIPS;
    for (size_t i = 0; i < clips.size(); ++i) {
        // Starting past i checks each pair once and never a clip against itself.
        for (size_t j = i + 1; j < clips.size(); ++j) {
            if (clips[i].name == clips[j].name || clips[i].path == clips[j].path) return false;
        }
    }
    return true;
}
// A name that appeared twice would make Find answer the first one only.
static_assert(NamesAndPathsAreUnique(), "every clip needs its own name and its own file");

}  // namespace

const AudioClipEntry* AudioClipNames::Find(std::string_view nameOrPath) {
    for (const AudioClipEntry& clip : CLIPS) {
        if (clip.name == nameOrPath || clip.path == nameOrPath) return &clip;
    }
    return nullptr;
}

std::string_view AudioClipNames::ResourcePath(std::string_view name) {
    const AudioClipEntry* clip = Find(name);
    // The fallback is the caller's own view, so it lives only as long as that text does.
    return clip != nullptr ? clip->path : name;
}

std::vector<const AudioClipEntry*> AudioClipNames::OwnedBy(std::string_view owner) {
    std::vector<const AudioClipEntry*> owned;
    for (const AudioClipEntry& clip : CLIPS) {
        if (clip.owner == owner) owned.push_back(&clip);
    }
    return owned;
}

std::string_view AudioClipNames::Extension(AudioClipKind kind) {
    return IsMusic(kind) ? "ogg" : "wav";
}

std::string_view AudioClipNames::KindName(AudioClipKind kind) {
    switch (kind) {
        case AudioClipKind::Effect: return "effect";
        case AudioClipKind::EffectLoop: return "effect loop";
        case AudioClipKind::MusicLoop: return "music loop";
        case AudioClipKind::MusicJingle: return "jingle";
    }
    // Reached only by a value cast from outside the enum.
    return "unknown";
}

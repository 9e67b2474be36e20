#pragma once
// Every sound and music clip the game plays, in one table, so that the game, the synthesiser that makes the
// files and the tests that check them agree on names, resource paths and kinds.
#include <array>
#include <span>
#include <string_view>
#include <vector>

enum class AudioClipKind {
    Effect,       ///< one-shot sound effect: WAV, 16-bit mono
    EffectLoop,   ///< sound effect played with loop on: WAV, seamless
    MusicLoop,    ///< background track played with loop on: OGG Vorbis, seamless
    MusicJingle,  ///< short piece of music played once: OGG Vorbis
};

struct AudioClipEntry {
    std::string_view name;   ///< the clip's own name, as callers and scene data ask for it ("sfxBomb", "Farm12", "Xmas")
    std::string_view path;   ///< its resource name under the assets folder, without extension ("Sounds/sfxBomb")
    std::string_view owner;  ///< the field or list that holds it; a list owns several ("sfxVictory", "bgClipName")
    AudioClipKind kind;
};

class AudioClipNames {
public:
    // Effects in the order of the sound-effect player's catalogue, then the clips that scenes give their own
    // sources; music after them. Lists (victory fanfares, pop variants, win jingles, region tracks) keep their order.
    static constexpr std::array<AudioClipEntry, 54> CLIPS{{
        {"sfxButton", "Sounds/sfxButton", "sfxButton", AudioClipKind::Effect},
        {"sfxBomb", "Sounds/sfxBomb", "sfxBomb", AudioClipKind::Effect},
        {"sfxMagic", "Sounds/sfxMagic", "sfxMagic", AudioClipKind::Effect},
        {"sfxSwap", "Sounds/sfxSwap", "sfxSwap", AudioClipKind::Effect},
        {"sfxTouched", "Sounds/sfxTouched", "sfxTouched", AudioClipKind::Effect},
        {"sfxDrop", "Sounds/sfxDrop", "sfxDrop", AudioClipKind::Effect},
        {"sfxReadyGo", "Sounds/sfxReadyGo", "sfxReadyGo", AudioClipKind::Effect},
        {"sfxThrow", "Sounds/sfxThrow", "sfxThrow", AudioClipKind::Effect},
        {"sfxVictory1", "Sounds/sfxVictory1", "sfxVictory", AudioClipKind::Effect},
        {"sfxVictory2", "Sounds/sfxVictory2", "sfxVictory", AudioClipKind::Effect},
        {"sfxVictory3", "Sounds/sfxVictory3", "sfxVictory", AudioClipKind::Effect},
        {"sfxFailed", "Sounds/sfxFailed", "sfxFailed", AudioClipKind::Effect},
        {"sfxWitchLaughing", "Sounds/sfxWitchLaughing", "sfxWitchLaughing", AudioClipKind::Effect},
        {"sfxCoins", "Sounds/sfxCoins", "sfxCoins", AudioClipKind::Effect},
        {"sfxPeek", "Sounds/sfxPeek", "sfxPeek", AudioClipKind::Effect},
        // One pop per remaining shot: a few pitches so a run of them does not sound like a machine gun.
        {"myPop1", "Sounds/myPop1", "myPop", AudioClipKind::Effect},
        {"myPop2", "Sounds/myPop2", "myPop", AudioClipKind::Effect},
        {"myPop3", "Sounds/myPop3", "myPop", AudioClipKind::Effect},
        {"myPop4", "Sounds/myPop4", "myPop", AudioClipKind::Effect},
        {"boostAdded", "Sounds/boostAdded", "boostAdded", AudioClipKind::Effect},
        {"coinAdded", "Sounds/coinAdded", "coinAdded", AudioClipKind::Effect},
        {"fullLife", "Sounds/fullLife", "fullLife", AudioClipKind::Effect},
        {"birdFree", "Sounds/birdFree", "birdFree", AudioClipKind::Effect},
        {"birdFlying", "Sounds/birdFlying", "birdFlying", AudioClipKind::EffectLoop},
        {"birdReached", "Sounds/birdReached", "birdReached", AudioClipKind::Effect},
        {"dragonEnter", "Sounds/dragonEnter", "dragonEnter", AudioClipKind::Effect},
        {"dragonHit", "Sounds/dragonHit", "dragonHit", AudioClipKind::Effect},
        {"dragonDie", "Sounds/dragonDie", "dragonDie", AudioClipKind::Effect},
        {"tap", "Sounds/tap", "tap", AudioClipKind::Effect},
        {"open", "Sounds/open", "open", AudioClipKind::Effect},
        {"close", "Sounds/close", "close", AudioClipKind::Effect},
        {"plusOneSound", "Sounds/plusOneSound", "plusOneSound", AudioClipKind::Effect},
        {"minusOneSound", "Sounds/minusOneSound", "minusOneSound", AudioClipKind::Effect},
        {"cameraClicked", "Sounds/cameraClicked", "cameraClicked", AudioClipKind::Effect},
        {"gateUnlock", "Sounds/gateUnlock", "unlock", AudioClipKind::Effect},
        {"itemArrived", "Sounds/itemArrived", "audioSource", AudioClipKind::Effect},
        {"boosterApplied", "Sounds/boosterApplied", "myAudio", AudioClipKind::Effect},
        {"notif_local", "Sounds/notif_local", "LocalNotificationSound", AudioClipKind::Effect},
        {"wheelTick", "Sounds/wheelTick", "tickClip", AudioClipKind::Effect},
        {"wheelWin", "Sounds/wheelWin", "winClip", AudioClipKind::Effect},
        {"piggyCoin", "Sounds/piggyCoin", "coinDropClip", AudioClipKind::Effect},
        {"piggyBreak", "Sounds/piggyBreak", "breakClip", AudioClipKind::Effect},
        {"Menu", "Music/Menu", "menuMusic", AudioClipKind::MusicLoop},
        {"Map", "Music/Map", "mapMusic", AudioClipKind::MusicLoop},
        {"Xmas", "Music/Xmas", "Xmas", AudioClipKind::MusicLoop},
        {"Win1", "Music/Win1", "winClips", AudioClipKind::MusicJingle},
        {"Win2", "Music/Win2", "winClips", AudioClipKind::MusicJingle},
        {"Win3", "Music/Win3", "winClips", AudioClipKind::MusicJingle},
        // One track per map region, in region order; regions past the last reuse the first region's look.
        {"Farm12", "Music/Farm12", "bgClipName", AudioClipKind::MusicLoop},
        {"Beach", "Music/Beach", "bgClipName", AudioClipKind::MusicLoop},
        {"Forest", "Music/Forest", "bgClipName", AudioClipKind::MusicLoop},
        {"Snow", "Music/Snow", "bgClipName", AudioClipKind::MusicLoop},
        {"Candy", "Music/Candy", "bgClipName", AudioClipKind::MusicLoop},
        {"Castle", "Music/Castle", "bgClipName", AudioClipKind::MusicLoop},
    }};

    /// All clips, in table order.
    static std::span<const AudioClipEntry> All() { return CLIPS; }
    /// The clip with this name or resource path (exact spelling); nullptr when the game has no such clip.
    static const AudioClipEntry* Find(std::string_view nameOrPath);
    /// The resource path to load for a clip name ("Xmas" → "Music/Xmas"); any other text comes back unchanged,
    /// so a full resource path passes through.
    static std::string_view ResourcePath(std::string_view name);
    /// The clips one field or list holds, in table order ("winClips" → Win1, Win2, Win3).
    static std::vector<const AudioClipEntry*> OwnedBy(std::string_view owner);
    /// File extension of a kind, without the dot: "wav" or "ogg".
    static std::string_view Extension(AudioClipKind kind);
    static bool IsMusic(AudioClipKind kind) { return kind == AudioClipKind::MusicLoop || kind == AudioClipKind::MusicJingle; }
    static bool IsLoop(AudioClipKind kind) { return kind == AudioClipKind::EffectLoop || kind == AudioClipKind::MusicLoop; }
    /// Name of a kind for logs and reports ("effect", "effect loop", "music loop", "jingle").
    static std::string_view KindName(AudioClipKind kind);
};

#pragma once
// Where the developer's own folders are: the working copy of the level files the shuffle rewrites, the local mirror
// of the cloud storage, the folder of the sync scripts, and the cloud base the level table is uploaded to. Nothing
// of it is built in: it comes from a settings file of the developer's and from command-line flags.
//
//   { "mapDataFolder": "../levels-work", "mirrorFolder": "~/cloud-mirror", "scriptsFolder": "scripts",
//     "cloudBase": "https://storage.example.com/plinkory", "game": "Tindlewick" }
//
// Relative folders are taken from the settings file's own folder; "~/" is the home folder. A member that is missing
// keeps its default (empty: the tool that needs it says so); a member of the wrong kind, an unreadable file or bad
// JSON is logged and leaves every member at its default.
#include <filesystem>
#include <string>

struct EditorSettings {
    std::filesystem::path mapDataFolder;
    std::filesystem::path mirrorFolder;
    std::filesystem::path scriptsFolder;
    std::string cloudBase;
    std::string game;

    /// Reads `file`. Answers false (logged, defaults kept) when it cannot be read or parsed.
    bool Load(const std::filesystem::path& file);
    /// `text` as a folder: "~/" expanded, relative ones below `base`.
    static std::filesystem::path Folder(const std::string& text, const std::filesystem::path& base);
};

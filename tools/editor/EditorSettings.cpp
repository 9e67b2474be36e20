#include "editor/EditorSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

// A settings file is a few lines; anything much larger is not one.
constexpr std::streamoff MAX_SETTINGS_BYTES = 64 * 1024;

}  // namespace

std::filesystem::path EditorSettings::Folder(const std::string& text, const std::filesystem::path& base) {
    if (text.empty()) return {};
    if (text == "~" || text.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        if (home != nullptr && *home != '\0') return std::filesystem::path(home) / text.substr(text.size() > 1 ? 2 : 1);
    }
    std::filesystem::path path(text);
    return path.is_absolute() ? path : base / path;
}

bool EditorSettings::Load(const std::filesystem::path& file) {
    const std::string name = "EditorSettings: " + file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(name + ": cannot be read; no developer folders are set");
        return false;
    }
    in.seekg(0, std::ios::end);
    if (in.tellg() > MAX_SETTINGS_BYTES) {
        engine::Log::Error(name + ": too large for a settings file; no developer folders are set");
        return false;
    }
    in.seekg(0);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error(name + ": not a JSON object; no developer folders are set");
        return false;
    }
    EditorSettings read;
    const std::filesystem::path base = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    bool wellFormed = true;
    auto text_of = [&](const char* key, std::string& out) {
        const auto it = json.find(key);
        if (it == json.end()) return;
        if (!it->is_string()) {
            engine::Log::Error(name + ": \"" + key + "\" is not a text");
            wellFormed = false;
            return;
        }
        out = it->get<std::string>();
    };
    std::string mapData, mirror, scripts;
    text_of("mapDataFolder", mapData);
    text_of("mirrorFolder", mirror);
    text_of("scriptsFolder", scripts);
    text_of("cloudBase", read.cloudBase);
    text_of("game", read.game);
    if (!wellFormed) {
        engine::Log::Error(name + ": no developer folders are set");
        return false;
    }
    read.mapDataFolder = Folder(mapData, base);
    read.mirrorFolder = Folder(mirror, base);
    read.scriptsFolder = Folder(scripts, base);
    *this = std::move(read);
    return true;
}

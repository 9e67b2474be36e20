/*
 * Turns relative resource names into files under one assets folder, and prefab names into objects
 * by running the builder registered for them. A load goes through LoadBytes, which checks the
 * name, has ResolvePath try the extensions in order and gives the first hit to ReadFile. LoadText
 * and LoadSettings sit on top of it and choose the extensions or the folder; LoadSettings also
 * parses the result. The folder, the extra extensions and the prefab table share one static state,
 * so a change of folder affects every later lookup.
 */
#include "engine/scene/Resources.h"

#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#ifndef PLINKORY_ASSETS_DIR
#define PLINKORY_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ResourcesState {
    fs::path assetsDir = PLINKORY_ASSETS_DIR;
    // Consulted by Exists only; the loaders search the list their caller passes.
    std::vector<std::string> extraExtensions;
    // std::less<> lets find take a string_view without building a std::string for each lookup.
    std::map<std::string, Resources::PrefabBuilder, std::less<>> prefabs;
};

// Built on first use, so a prefab registered during another file's static initialisation already
// finds it constructed.
ResourcesState& S() {
    static ResourcesState state;
    return state;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        Log::Warning("Resources: cannot read '" + path.string() + "': " + ec.message());
        return std::nullopt;
    }
    // Checked before the buffer is allocated. A file of exactly MAX_FILE_BYTES still loads; one
    // byte more is refused.
    if (size > Resources::MAX_FILE_BYTES) {
        Log::Error("Resources: '" + path.string() + "' is too large (" + std::to_string(size) + " bytes)");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Resources: cannot open '" + path.string() + "'");
        return std::nullopt;
    }
    std::string data(static_cast<size_t>(size), '\0');
    in.read(data.data(), static_cast<std::streamsize>(size));
    // The file may have shrunk since its size was taken: only the bytes really read are returned,
    // without a tail of zeros.
    data.resize(static_cast<size_t>(in.gcount()));
    return data;
}

}  // namespace

const std::vector<std::string>& Resources::TextExtensions() {
    static const std::vector<std::string> extensions = {".txt", ".csv", ".json", ".bytes"};
    return extensions;
}

void Resources::SetAssetsDir(std::filesystem::path dir) { S().assetsDir = std::move(dir); }

const std::filesystem::path& Resources::AssetsDir() { return S().assetsDir; }

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '~') return false;
    // Refuses two dots anywhere, not just as a path step, so "a..b" is rejected along with "../a".
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        if (c == '\\' || c == ':' || c == '\0') return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::ResolvePath(std::string_view name,
                                                           const std::vector<std::string>& extensions) {
    if (!IsSafeName(name)) return std::nullopt;
    std::error_code ec;
    for (const auto& ext : extensions) {
        // The extension is appended, not replaced, so a dot in the name survives: "Map.v2" with
        // ".json" gives "Map.v2.json".
        fs::path candidate = S().assetsDir / (std::string(name) + ext);
        // With an error code the check answers false instead of throwing, and the loop goes on to
        // the next extension.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view name) {
    if (ResolvePath(name, TextExtensions())) return true;
    return ResolvePath(name, S().extraExtensions).has_value();
}

void Resources::AddKnownExtensions(const std::vector<std::string>& extensions) {
    for (const auto& ext : extensions) {
        bool known = false;
        for (const auto& have : S().extraExtensions) known = known || have == ext;
        if (!known) S().extraExtensions.push_back(ext);
    }
}

std::optional<std::string> Resources::LoadBytes(std::string_view name, const std::vector<std::string>& extensions) {
    // ResolvePath refuses such names too, but silently; testing first gives them an error of their
    // own instead of "not found".
    if (!IsSafeName(name)) {
        Log::Error("Resources: refused unsafe resource name '" + std::string(name) + "'");
        return std::nullopt;
    }
    auto path = ResolvePath(name, extensions);
    if (!path) {
        Log::Warning("Resources: '" + std::string(name) + "' not found");
        return std::nullopt;
    }
    return ReadFile(*path);
}

std::optional<std::string> Resources::LoadText(std::string_view name) { return LoadBytes(name, TextExtensions()); }

std::optional<nlohmann::json> Resources::LoadSettings(std::string_view name) {
    auto text = LoadBytes("Settings/" + std::string(name), {".json"});
    if (!text) return std::nullopt;
    // With exceptions off, malformed text comes back as a discarded value, tested below.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("Resources: settings asset '" + std::string(name) + "' is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

void Resources::RegisterPrefab(std::string name, PrefabBuilder builder) {
    S().prefabs[std::move(name)] = std::move(builder);
}

bool Resources::HasPrefab(std::string_view name) { return S().prefabs.find(name) != S().prefabs.end(); }

GameObject* Resources::Instantiate(std::string_view name, Transform* parent) {
    auto it = S().prefabs.find(name);
    if (it == S().prefabs.end() || !it->second) {
        Log::Error("Resources: no prefab named '" + std::string(name) + "'");
        return nullptr;
    }
    GameObject* root = nullptr;
    {
        // The scope closes before `root` is examined, so the deferred Awake/OnEnable calls have
        // run by then. Should one of them destroy the new root, the last line returns null instead
        // of it.
        BuildScope scope;
        try {
            root = it->second(parent);
        } catch (const std::exception& e) {
            Log::Error("Resources: prefab '" + std::string(name) + "' failed: " + e.what());
            root = nullptr;
        } catch (...) {
            Log::Error("Resources: prefab '" + std::string(name) + "' failed");
            root = nullptr;
        }
    }
    // Reached after a throw as well, so a throwing builder logs two lines: its failure and this
    // one.
    if (root == nullptr) Log::Error("Resources: prefab '" + std::string(name) + "' built nothing");
    return root != nullptr && !root->IsDestroyed() ? root : nullptr;
}

void Resources::ClearPrefabs() { S().prefabs.clear(); }

}  // namespace engine

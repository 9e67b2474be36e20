#pragma once
// engine::Resources: resource names ("MapData/config_level_config", "Players/Leo") to files under the assets
// folder, by trying the known extensions in order; and prefabs, which are builder functions under a name.
//
// Names are relative, '/'-separated, without extension; a name with "..", a backslash, a drive or a leading '/'
// is refused (logged, as missing). A missing resource yields none and one warning line.
// The assets folder: --assets, else PLINKORY_ASSETS_DIR (the source tree's assets/).
// Other layers add their kinds: the presentation layer resolves sprites with {".svg", ".png"} and audio with
// {".wav", ".ogg"} through ResolvePath.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;

class Resources {
public:
    /// Text-like assets, tried in this order.
    static const std::vector<std::string>& TextExtensions();  // .txt .csv .json .bytes
    /// Files larger than this are refused (logged) by the loaders.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

    static void SetAssetsDir(std::filesystem::path dir);
    static const std::filesystem::path& AssetsDir();

    /// True when `name` is a safe relative resource name.
    static bool IsSafeName(std::string_view name);
    /// The first existing file "<assets>/<name><ext>" for ext in `extensions`; none (no log) when missing or unsafe.
    static std::optional<std::filesystem::path> ResolvePath(std::string_view name,
                                                            const std::vector<std::string>& extensions);
    /// True when a text asset or any file with a registered extension exists under `name`.
    static bool Exists(std::string_view name);
    /// Registers more extensions for Exists (the presentation layer adds its sprite and audio kinds).
    static void AddKnownExtensions(const std::vector<std::string>& extensions);

    /// The contents of a text asset (.txt, .csv, .json, .bytes), or none with one warning.
    static std::optional<std::string> LoadText(std::string_view name);
    /// The file's bytes for any of `extensions`, or none with one warning.
    static std::optional<std::string> LoadBytes(std::string_view name, const std::vector<std::string>& extensions);
    /// A settings asset: "<assets>/Settings/<name>.json" parsed; none with one line when missing or malformed.
    static std::optional<nlohmann::json> LoadSettings(std::string_view name);

    /// A prefab builder creates the prefab's root (under `parent`, null for a root) and returns it.
    using PrefabBuilder = std::function<GameObject*(Transform* parent)>;
    /// Registers (or replaces) the prefab `name`.
    static void RegisterPrefab(std::string name, PrefabBuilder builder);
    static bool HasPrefab(std::string_view name);
    /// Builds the prefab inside a BuildScope and returns its root; null (logged) when unknown or the builder
    /// fails (throws or returns null).
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static void ClearPrefabs();
};

}  // namespace engine

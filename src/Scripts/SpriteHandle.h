#pragma once
// A picture as the sprite registry hands it out: its resource name and the file it resolves to. A name whose file
// is missing resolves to the placeholder (no file), as the engine shows its 8 x 8 placeholder picture for it.
// Loading the texture is the presentation layer's work; this says which file to load.
#include <filesystem>
#include <string>
#include <string_view>

struct SpriteHandle {
    /// The resource name, for example "Icons/Dragons/DragonVoilet"; empty for an unset slot.
    std::string name;
    /// The file under the assets folder; empty for the placeholder.
    std::filesystem::path path;

    /// Looks up "Sprites/<name>" with the sprite extensions (.svg, then .png). A missing or unsafe name gives the
    /// placeholder and one warning line.
    static SpriteHandle Resolve(std::string_view name);

    /// The slot holds a picture (resolved or not).
    bool IsSet() const { return !name.empty(); }
    /// The slot names a picture whose file could not be found.
    bool IsPlaceholder() const { return IsSet() && path.empty(); }

    bool operator==(const SpriteHandle&) const = default;
};

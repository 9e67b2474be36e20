#include "ZorvLib/Lib/UI/Image/ResourceImageBlinker.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

std::vector<std::string> ResourceImageBlinker::SpriteNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (folder.empty() || !engine::Resources::IsSafeName(folder)) return names;
    const std::filesystem::path dir = engine::Resources::AssetsDir() / engine::SpriteLibrary::SPRITES_FOLDER / folder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        const std::string name = folder + "/" + entry.path().stem().string();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void ResourceImageBlinker::LoadFrames() {
    if (!images.empty()) return;
    for (const std::string& name : SpriteNamesIn(folderPath)) images.push_back(engine::SpriteLibrary::Load(name));
    if (images.empty()) ZorvLog::Warn(name() + " ResourceImageBlinker found no pictures in \"" + folderPath + "\"");
}

void ResourceImageBlinker::OnEnable() {
    if (isStarted) LoadFrames();
    ImageBlinker::OnEnable();
}

void ResourceImageBlinker::Start() {
    isStarted = true;
    LoadFrames();
}

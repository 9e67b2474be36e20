/*
 * Fills the inherited frame list from a folder of sprite files and leaves the rest of enabling to
 * ImageBlinker. Start and OnEnable share LoadFrames, which reads the folder only while the list is
 * empty. SetFolder just empties the list, so the new folder's frames arrive with the next Start or
 * loading enable.
 */
#include "ZorvLib/Lib/UI/Image/ResourceImageBlinker.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Resources.h"

std::vector<std::string> ResourceImageBlinker::SpriteNamesIn(const std::string& path) {
    std::vector<std::string> names;
    std::string folder = path;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    if (folder.empty() || !engine::Resources::IsSafeName(folder)) return names;
    const std::filesystem::path dir = engine::Resources::AssetsDir() / engine::SpriteLibrary::SPRITES_FOLDER / folder;
    std::error_code error;
    // With an error code, a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".svg" && ext != ".png") continue;
        const std::string name = folder + "/" + entry.path().stem().string();
        // The extension is dropped, so a.svg and a.png both give "folder/a", which must be listed
        // once.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

void ResourceImageBlinker::SetFolder(const std::string& folder) {
    if (folder == folderPath) return;
    folderPath = folder;
    images.clear();
    count = 0;
}

void ResourceImageBlinker::LoadFrames() {
    if (!images.empty()) {
        if (startOnFirstFrame) Set(images.front());
        return;
    }
    for (const std::string& name : SpriteNamesIn(folderPath)) images.push_back(engine::SpriteLibrary::Load(name));
    if (images.empty()) {
        ZorvLog::Warn(name() + " ResourceImageBlinker found no pictures in \"" + folderPath + "\"");
        return;
    }
    if (startOnFirstFrame) {
        count = 0;
        Set(images.front());
    }
}

void ResourceImageBlinker::OnEnable() {
    // Before Start, only startOnFirstFrame loads here.
    if (isStarted || startOnFirstFrame) LoadFrames();
    ImageBlinker::OnEnable();
}

void ResourceImageBlinker::Start() {
    isStarted = true;
    LoadFrames();
}

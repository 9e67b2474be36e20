/*
 * Fetches the sprite from the loader on each enabling and sets null on disabling; an empty path is
 * logged in Awake and loads nothing.
 */
#include "ZorvLib/Lib/UI/Image/ResourceImage.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Lib/UI/Resources/ResourceLoader.h"

void ResourceImage::Awake() {
    ZorvImage::Awake();
    if (path.empty()) ZorvLog::Error(name() + " ResourceImage must have valid path");
}

void ResourceImage::OnEnable() {
    if (path.empty()) return;
    if (ResourceLoader* cache = ResourceLoader::Instance()) Set(cache->GetSprite(path, memory));
}

void ResourceImage::OnDisable() { Set(nullptr); }

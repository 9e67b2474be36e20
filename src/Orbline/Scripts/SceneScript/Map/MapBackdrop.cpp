/*
 * Covers the camera's view with a small pool of region pictures. Awake creates them inactive;
 * after that each LateUpdate works out which regions the view touches and gives the pool
 * consecutive regions from the lowest up. A slot remembers its region, so sprite and position are
 * set only when that region changes.
 */
#include "Orbline/Scripts/SceneScript/Map/MapBackdrop.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/SceneScript/Map/MapLayout.h"
#include "Scripts/Art/SpriteNames.h"
#include "Scripts/SpriteLoader.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void MapBackdrop::Awake() {
    for (int i = 0; i < POOL; ++i) {
        engine::GameObject* go = engine::GameObject::Create("RegionPicture", transform());
        auto* picture = go->AddComponent<engine::SpriteRenderer>();
        picture->SetSortingLayerName("Background");
        go->SetActive(false);
        pictures[static_cast<size_t>(i)] = picture;
    }
}

std::string MapBackdrop::PictureOf(int region) {
    // Region -1 becomes 0 and region 1000 becomes 999, which carries the outermost looks past both
    // ends of the map.
    region = std::clamp(region, 0, MapLayout::REGION_COUNT - 1);
    const auto& looks = SpriteNames::REGION_LOOKS;
    if (SpriteLoader::HasInstance()) {
        const auto& views = SpriteLoader::Instance()->views;
        if (region < static_cast<int>(views.size())) {
            const std::string theme = Zorv::ZorvEnum::ToText(views[static_cast<size_t>(region)].levelButton);
            for (const auto& look : looks) {
                if (look.levelButton == theme) return std::string(look.mapBackground);
            }
        }
    }
    // Without a loader, a view for the region or a look matching its theme, the looks simply
    // repeat in table order.
    return std::string(looks[static_cast<size_t>(region) % looks.size()].mapBackground);
}

void MapBackdrop::LateUpdate() { Refresh(); }

void MapBackdrop::Refresh() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Rect view = camera->worldBounds();
    // A view from y 10 to 20 gives 13.6 / 19.2 = 0.71 and 23.6 / 19.2 = 1.23, so regions 0 and 1.
    // Floor matters below the map: y -5 gives -0.07 and must become -1, where a plain cast would
    // give 0.
    const int first = static_cast<int>(std::floor((view.yMin() - MapLayout::MAP_BASE_Y) / MapLayout::REGION_HEIGHT));
    const int last = static_cast<int>(std::floor((view.yMax() - MapLayout::MAP_BASE_Y) / MapLayout::REGION_HEIGHT));
    for (int i = 0; i < POOL; ++i) {
        const int region = first + i;
        auto& picture = pictures[static_cast<size_t>(i)];
        if (!picture) continue;
        const bool used = region <= last && region >= -1 && region <= MapLayout::REGION_COUNT;
        picture->gameObject()->SetActive(used);
        if (!used) {
            // No used slot can have region -2, so the picture is set up afresh when it is next
            // needed.
            regions[static_cast<size_t>(i)] = -2;
            continue;
        }
        if (regions[static_cast<size_t>(i)] != region) {
            regions[static_cast<size_t>(i)] = region;
            picture->SetSprite(PictureOf(region));
            picture->transform()->SetPosition(
                engine::Vec3{0.0f, MapLayout::RegionBottom(region) + MapLayout::REGION_HEIGHT / 2.0f, 0.0f});
        }
    }
}

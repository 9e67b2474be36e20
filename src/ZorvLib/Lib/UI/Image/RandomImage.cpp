#include "ZorvLib/Lib/UI/Image/RandomImage.h"

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvObjectPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

bool RandomImage::FindTargets() {
    if (!img) img = GetComponent<engine::Image>();
    if (!sr) sr = GetComponent<engine::SpriteRenderer>();
    if (img || sr) return true;
    ZorvLog::Error(Zorv::ZorvObjectPath::GetPath(transform(), true) + " RandomImage must have image or sprite");
    SetEnabled(false);
    return false;
}

void RandomImage::Awake() { FindTargets(); }

void RandomImage::OnEnable() { SetNow(); }

void RandomImage::SetNow() {
    if (images.empty()) {
        ZorvLog::Error(name() + " RandomImage has no images to pick from");
        return;
    }
    const engine::SpritePtr& pick = images[engine::Random::Range(0, static_cast<int>(images.size()))];
    if (img) {
        img->SetSprite(pick);
    } else if (sr) {
        sr->SetSprite(pick);
    } else {
        FindTargets();
    }
}

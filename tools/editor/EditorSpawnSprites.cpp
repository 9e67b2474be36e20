#include "editor/EditorSpawnSprites.h"

#include <cctype>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

std::string EditorSpawnSprites::SpriteName(std::string_view imageName) {
    std::string digits;
    for (const char c : imageName) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    if (digits.size() == 1) digits.insert(digits.begin(), '0');
    return "WorldSprite" + digits;
}

void EditorSpawnSprites::OnEnable() { Spawn(); }

int EditorSpawnSprites::Spawn() {
    engine::Log::Info("--- MAP SPRITING -----");
    engine::Transform* target = parent.get();
    if (target == nullptr) {
        engine::Log::Error("EditorSpawnSprites: no parent for the sprites");
        SetEnabled(false);
        return 0;
    }
    // Clearing the parent would take the pictures (and this helper) with it.
    if (target == transform() || transform()->IsChildOf(target)) {
        engine::Log::Error("EditorSpawnSprites: the sprites' parent holds the pictures themselves; nothing was done");
        SetEnabled(false);
        return 0;
    }
    const std::vector<engine::Transform*> old = target->children();
    for (engine::Transform* child : old) engine::Object::DestroyImmediate(child->gameObject());

    int made = 0;
    for (engine::Transform* holder : std::vector<engine::Transform*>(transform()->children())) {
        engine::Image* image = nullptr;
        if (holder->childCount() > 0 && holder->GetChild(0)->childCount() > 0) {
            image = holder->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Image>();
        }
        if (image == nullptr) {
            engine::Log::Warning("EditorSpawnSprites: " + holder->gameObject()->name() + " holds no image; skipped");
            continue;
        }
        engine::GameObject* sprite =
            engine::GameObject::Create(SpriteName(image->gameObject()->name()), target);
        auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(image->sprite());
        renderer->SetSortingOrder(SORTING_ORDER);
        sprite->transform()->SetPosition(image->transform()->position());
        sprite->transform()->SetLocalScale({SCALE, SCALE, SCALE});
        image->SetEnabled(false);
        if (CLEAN) engine::Object::Destroy(image);
        ++made;
    }
    SetEnabled(false);
    if (CLEAN) engine::Object::Destroy(this);
    return made;
}

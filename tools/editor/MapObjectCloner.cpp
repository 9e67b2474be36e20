#include "editor/MapObjectCloner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Orbline/Scripts/SceneScript/Map/LevelButtonParent.h"
#include "Orbline/Scripts/SceneScript/Map/MapWorld.h"
#include "Orbline/Scripts/SceneScript/Map/MyCamVisibility.h"
#include "Orbline/Scripts/SceneScript/Map/SelectLevel.h"
#include "Scripts/Map/GateItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

std::vector<std::string>& Skipped() {
    static std::vector<std::string> skipped;
    return skipped;
}

std::string TypeName(const engine::Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

// Objects the running map made inside the section: never part of a copy.
bool IsRuntimeChild(const engine::GameObject& parent, const engine::GameObject& child) {
    if (const auto* spot = parent.GetComponent<LevelButtonParent>(); spot != nullptr && spot->child &&
                                                                      spot->child->gameObject() == &child) {
        return true;
    }
    if (const auto* gate = parent.GetComponent<GateItem>(); gate != nullptr) {
        if (gate->wall.get() == &child || gate->openingObject.get() == &child) return true;
    }
    return false;
}

void CopyPose(const engine::Transform& from, engine::Transform& to) {
    to.SetLocalPosition(from.localPosition());
    to.SetLocalScale(from.localScale());
    to.SetLocalRotation(from.localRotation());
    const auto* rectFrom = dynamic_cast<const engine::RectTransform*>(&from);
    auto* rectTo = dynamic_cast<engine::RectTransform*>(&to);
    if (rectFrom != nullptr && rectTo != nullptr) {
        rectTo->SetAnchors(rectFrom->anchorMin(), rectFrom->anchorMax());
        rectTo->SetPivot(rectFrom->pivot());
        rectTo->SetSizeDelta(rectFrom->sizeDelta());
        rectTo->SetAnchoredPosition(rectFrom->anchoredPosition());
    }
}

// Copies one component when it is of a kind a map section is made of; false otherwise.
bool CopyComponent(const engine::Component& c, engine::GameObject& to) {
    engine::Component* made = nullptr;
    if (const auto* world = dynamic_cast<const MapWorld*>(&c)) {
        auto* copy = to.AddComponent<MapWorld>();
        copy->minLevel = world->minLevel;
        copy->maxLevel = world->maxLevel;
        made = copy;
    } else if (dynamic_cast<const MyCamVisibility*>(&c) != nullptr) {
        made = to.AddComponent<MyCamVisibility>();
    } else if (const auto* spot = dynamic_cast<const LevelButtonParent*>(&c)) {
        auto* copy = to.AddComponent<LevelButtonParent>();
        copy->ID = spot->ID;
        copy->flipMe = spot->flipMe;
        made = copy;
    } else if (const auto* gate = dynamic_cast<const GateItem*>(&c)) {
        made = to.AddComponent<GateItem>();
        static_cast<GateItem*>(made)->myIndex = gate->myIndex;
    } else if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&c)) {
        auto* copy = to.AddComponent<engine::SpriteRenderer>();
        copy->SetSprite(sprite->sprite());
        copy->SetColor(sprite->color());
        copy->SetFlipX(sprite->flipX());
        copy->SetFlipY(sprite->flipY());
        copy->SetSortingLayerName(sprite->sortingLayerName());
        copy->SetSortingOrder(sprite->sortingOrder());
        made = copy;
    } else if (const auto* image = dynamic_cast<const engine::Image*>(&c)) {
        auto* copy = to.AddComponent<engine::Image>();
        copy->SetSprite(image->sprite());
        copy->SetColor(image->color());
        made = copy;
    } else {
        return false;
    }
    if (made != nullptr) made->SetEnabled(c.enabled());
    return true;
}

engine::GameObject* CloneTree(const engine::GameObject& source, engine::Transform* parent, bool activeSelf) {
    engine::GameObject* copy =
        dynamic_cast<const engine::RectTransform*>(source.transform()) != nullptr
            ? engine::GameObject::Create<engine::RectTransform>(source.name(), parent, activeSelf)
            : engine::GameObject::Create(source.name(), parent, activeSelf);
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    CopyPose(*source.transform(), *copy->transform());
    for (int i = 0; i < source.ComponentCount(); ++i) {
        const engine::Component* c = source.ComponentAt(i);
        if (c == nullptr || c->IsDestroyed() || dynamic_cast<const engine::Transform*>(c) != nullptr) continue;
        if (!CopyComponent(*c, *copy)) {
            const std::string name = TypeName(*c);
            if (std::find(Skipped().begin(), Skipped().end(), name) == Skipped().end()) Skipped().push_back(name);
        }
    }
    for (const engine::Transform* child : source.transform()->children()) {
        const engine::GameObject* childObject = child->gameObject();
        if (IsRuntimeChild(source, *childObject)) continue;
        CloneTree(*childObject, copy->transform(), childObject->activeSelf());
    }
    return copy;
}

}  // namespace

engine::GameObject* MapObjectCloner::Clone(const engine::GameObject& source, engine::Transform* parent) {
    Skipped().clear();
    engine::GameObject* copy = CloneTree(source, parent, false);
    if (!Skipped().empty()) {
        std::string names;
        for (const std::string& name : Skipped()) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Warning("MapObjectCloner: the copy of " + source.name() + " leaves out " + names);
    }
    return copy;
}

void MapObjectCloner::Activate(engine::GameObject& copy, bool active) { copy.SetActive(active); }

const std::vector<std::string>& MapObjectCloner::LastSkipped() { return Skipped(); }

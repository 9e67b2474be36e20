#include "engine/render/Renderer.h"

#include "engine/gfx/SortingLayers.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Renderer*> list;
    size_t holes = 0;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

Renderer::~Renderer() {
    if (slot_ >= 0) OnDisable();
}

const std::vector<Renderer*>& Renderer::All() {
    // Compacting here keeps enable and disable O(1) while the list stays in enable order.
    auto& reg = R();
    if (reg.holes > 0) {
        size_t out = 0;
        for (Renderer* r : reg.list) {
            if (r == nullptr) continue;
            r->slot_ = static_cast<int>(out);
            reg.list[out++] = r;
        }
        reg.list.resize(out);
        reg.holes = 0;
    }
    return reg.list;
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayer_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
}

void Renderer::OnEnable() {
    if (slot_ >= 0) return;
    slot_ = static_cast<int>(R().list.size());
    R().list.push_back(this);
}

void Renderer::OnDisable() {
    if (slot_ < 0) return;
    auto& reg = R();
    if (slot_ < static_cast<int>(reg.list.size()) && reg.list[slot_] == this) {
        reg.list[slot_] = nullptr;
        ++reg.holes;
    }
    slot_ = -1;
}

}  // namespace engine

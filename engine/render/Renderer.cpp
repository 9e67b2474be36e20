/*
 * Keeps one program-wide list of enabled renderers, in which each renderer knows its own index
 * through slot_, or -1 while unlisted. OnEnable appends, OnDisable only blanks the entry, and
 * All() closes the gaps before handing the list out. KeepUntilChanged marks an entry with the
 * context and pose its last draws hold for.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/SortingLayers.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Renderer::Entry> list;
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

Renderer::Entry& Renderer::ListAt(int slot) { return R().list[static_cast<size_t>(slot)]; }

std::vector<Renderer::Entry>& Renderer::All() {
    // Compacting here keeps enable and disable O(1) while the list stays in enable order.
    auto& reg = R();
    if (reg.holes > 0) {
        size_t out = 0;
        // Survivors slide down over the holes and learn their new index: from A, hole, B the entry
        // B moves from 2 to 1. out never passes the read position, so no unread entry is
        // overwritten.
        for (const Entry& e : reg.list) {
            if (e.renderer == nullptr) continue;
            e.renderer->slot_ = static_cast<int>(out);
            reg.list[out++] = e;
        }
        reg.list.resize(out);
        reg.holes = 0;
    }
    return reg.list;
}

void Renderer::SetSortingLayerName(std::string name) {
    sortingLayer_ = SortingLayers::IndexOf(name);
    sortingLayerName_ = std::move(name);
    MarkChanged();
}

void Renderer::KeepUntilChanged(uint32_t keptSlot, uint32_t watch, uint64_t context) {
    if (slot_ < 0) return;
    Entry& e = ListAt(slot_);
    e.keptSlot = keptSlot;
    e.watch = watch;
    e.pose = Transform::PoseWatchValue(watch);
    e.context = context;
}

void Renderer::OnLayerChanged() {
    if (slot_ >= 0) ListAt(slot_).layer = gameObject()->layer();
}

void Renderer::OnEnable() {
    if (slot_ >= 0) return;
    slot_ = static_cast<int>(R().list.size());
    // Context 0 makes the next pass call Submit, since nothing is kept yet.
    R().list.push_back({this, UINT32_MAX, 0, 0, 0, gameObject()->layer()});
}

void Renderer::OnDisable() {
    if (slot_ < 0) return;
    auto& reg = R();
    if (slot_ < static_cast<int>(reg.list.size()) && reg.list[slot_].renderer == this) {
        reg.list[slot_] = {nullptr, UINT32_MAX, 0, 0, 0, 0};
        ++reg.holes;
    }
    slot_ = -1;
}

}  // namespace engine

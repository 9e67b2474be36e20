/*
 * Keeps labels by group name and levels each group's font size. Register, DeRegister and
 * QueueRefresh only raise a flag; Update acts on it, so a burst of changes costs one pass over all
 * groups. The pass drops dead members first, then finds the smallest best-fit size and writes it
 * to the whole group.
 */
#include "ZorvLib/Lib/UI/Text/TextGroupGlobal.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvLog.h"
#include "engine/core/GameObject.h"

namespace Zorv {
namespace {

std::string Describe(ZorvText* obj) { return obj != nullptr ? " " + obj->gameObject()->name() : " null"; }

}  // namespace

void TextGroupGlobal::Register(const std::string& groupName, ZorvText* obj) {
    if (obj == nullptr || groupName.empty()) {
        ZorvLog::Error("Register: Invalid groupname or obj: " + groupName + Describe(obj));
        return;
    }
    auto& members = dict[groupName];
    // A label already in the group is not added again, but the recompute is queued either way.
    if (std::ranges::find(members, engine::Ref<ZorvText>(obj)) == members.end()) members.emplace_back(obj);
    refreshPending = true;
}

void TextGroupGlobal::DeRegister(const std::string& groupName, ZorvText* obj) {
    if (obj == nullptr || groupName.empty()) {
        ZorvLog::Error("DeRegister: Invalid groupname or obj: " + groupName + Describe(obj));
        return;
    }
    auto group = dict.find(groupName);
    if (group == dict.end()) return;
    // A group emptied here keeps its key in `dict`; RefreshAll passes over it.
    std::erase_if(group->second, [obj](const engine::Ref<ZorvText>& member) { return member.get() == obj; });
    refreshPending = true;
}

void TextGroupGlobal::Update() {
    if (!refreshPending) return;
    RefreshAll();
    // Cleared after the pass, so a request raised while it runs does not start another one next
    // frame.
    refreshPending = false;
}

void TextGroupGlobal::RefreshAll() {
    for (auto& [name, members] : dict) {
        // A member destroyed without deregistering reads as null: drop it.
        std::erase_if(members, [](const engine::Ref<ZorvText>& member) { return !member; });
        if (!members.empty()) RefreshGroup(members);
    }
}

void TextGroupGlobal::RefreshGroup(std::vector<engine::Ref<ZorvText>>& members) {
    // Starts at the cap and only goes down: members that would choose 40, 28 and 36 all end up
    // with 28.
    int size = MAX_FONT_SIZE;
    for (auto& member : members) {
        // An empty label has no say in the size, yet it is given the common one below.
        if (member->Get().empty()) continue;
        const int own = member->GetBestFitFontSize();
        if (own > 0 && own < size) size = own;
    }
    if (size <= 0 || size >= MAX_FONT_SIZE) return;
    for (auto& member : members) {
        member->SetBestFit(false);
        member->SetFontSize(size);
    }
}

}  // namespace Zorv

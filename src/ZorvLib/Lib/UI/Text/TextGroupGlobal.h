#pragma once
// TextGroupGlobal: the registry behind TextGroup. Labels that stand side by side are registered under one group
// name; whenever something changed, every group is given one font size: the smallest of the sizes each member's
// best-fit sizing would choose on its own, with best fit switched off so that all of them keep it. A group where
// no member needs less than MAX_FONT_SIZE is left alone. At most one recompute per frame.
#include <map>
#include <string>
#include <vector>

#include "ZorvLib/Core/ZorvSingleton.h"
#include "ZorvLib/Lib/Localization/ZorvText.h"
#include "engine/core/Ref.h"

namespace Zorv {

class TextGroupGlobal : public ZorvSingleton<TextGroupGlobal> {
public:
    static constexpr int MAX_FONT_SIZE = 100;

    TextGroupGlobal() = default;

    /// Group name to its members in registration order, without duplicates.
    std::map<std::string, std::vector<engine::Ref<ZorvText>>> dict;
    bool refreshPending = false;

    /// Adds `obj` to `groupName` (once) and queues a recompute; an empty name or no label is logged.
    void Register(const std::string& groupName, ZorvText* obj);
    /// Takes `obj` out of `groupName` and queues a recompute; an empty name or no label is logged.
    void DeRegister(const std::string& groupName, ZorvText* obj);
    void QueueRefresh() { refreshPending = true; }
    /// Gives every non-empty group its common size now.
    void RefreshAll();

protected:
    void Update() override;

private:
    void RefreshGroup(std::vector<engine::Ref<ZorvText>>& members);
};

}  // namespace Zorv

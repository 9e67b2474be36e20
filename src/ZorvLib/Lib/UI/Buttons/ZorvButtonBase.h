#pragma once
// The base of every tappable control: hooks OnClick to the engine button on the same object while enabled.
// Screen buttons override OnClick, call the base first, then do their own work.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Zorv {

class ZorvButtonBase : public engine::Component {
public:
    /// The engine button on the same object (found at creation, looked for again when enabled).
    engine::Ref<engine::Button> button;

    /// Runs every action added by AddOnClick, in the order added.
    virtual void OnClick();

    /// Appends a non-empty action (the same action may be added twice) and answers its token; an empty action is
    /// ignored (token 0). Actions have no equality of their own, so RemoveOnClick takes the token.
    int AddOnClick(std::function<void()> toAct);
    /// Removes the action added under `token`; unknown tokens are ignored.
    void RemoveOnClick(int token);
    /// Number of actions added by code.
    int DynamicActionCount() const { return static_cast<int>(dynamicActions.size()); }

protected:
    ZorvButtonBase() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct DynamicAction {
        int token;
        std::function<void()> act;
    };
    std::vector<DynamicAction> dynamicActions;
    int lastToken_ = 0;
};

}  // namespace Zorv

#pragma once
// engine::Button: onClick fires when a pointer goes down and up on it without dragging away in between, while
// it is interactable. Click() fires it from code (every listener runs, interactable or not), as invoking the
// event does in the engine the game was written for.
//
//     button->onClick.Add(this, [this] { OnPlay(); });     // one handler per owner; Remove(this) takes it off
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    /// Runs every onClick listener now.
    void Click() { onClick.Invoke(); }

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine

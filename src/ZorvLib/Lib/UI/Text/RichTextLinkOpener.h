#pragma once
// RichTextLinkOpener: makes the <link="..."> parts of a rich text tappable; a tap on one opens its address in the
// system's browser (web addresses only, as the browser layer allows). Put it on the object of the text; it turns
// the text's raycasting on, since the tap must reach it.
#include "engine/core/Component.h"
#include "engine/input/EventInterfaces.h"

class RichTextLinkOpener : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
};

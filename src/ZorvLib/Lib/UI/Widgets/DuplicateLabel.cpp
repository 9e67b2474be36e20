/*
 * Looks up its own label on the same object when none is assigned, and compares first so that
 * unchanged text isn't set again.
 */
#include "ZorvLib/Lib/UI/Widgets/DuplicateLabel.h"

#include "engine/core/GameObject.h"

void DuplicateLabel::Copy() {
    if (!selfLabel) selfLabel = GetComponent<engine::Text>();
    if (!referenceLabel || !selfLabel) return;
    if (selfLabel->text() != referenceLabel->text()) selfLabel->SetText(referenceLabel->text());
}

void DuplicateLabel::OnEnable() { Copy(); }

void DuplicateLabel::Update() { Copy(); }

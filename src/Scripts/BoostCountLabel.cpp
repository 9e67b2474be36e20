/*
 * Listens to stock changes while enabled and redraws on enabling, which catches up on changes
 * missed while disabled.
 */
#include "Scripts/BoostCountLabel.h"

#include "Scripts/BoostManager.h"
#include "ZorvLib/Core/ZorvStringLib.h"

void BoostCountLabel::OnEnable() {
    engine::Ref<BoostCountLabel> self = this;
    BoostManager::BoostChanged.Add(this, [self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void BoostCountLabel::OnDisable() { BoostManager::BoostChanged.Remove(this); }

void BoostCountLabel::Refresh() {
    if (!label) return;
    // Shows 0 while no BoostManager exists.
    const int count = BoostManager::HasInstance() ? BoostManager::Instance()->GetBoostCount(kind) : 0;
    label->SetText(Zorv::ZorvStringLib::getNumberString(count, true));
}

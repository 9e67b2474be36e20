#pragma once
// The gem shop's footer: asks to enable purchases while billing is not connected, else advertises the running
// in-app sale with its countdown, or says that bigger packs save more.
#include <optional>

#include "Scripts/Shop/DailySale.h"
#include "ZorvLib/Core/ZorvUpdater.h"
#include "engine/core/Ref.h"

class ZorvText;

class SaleFooter : public Zorv::ZorvUpdater {
public:
    engine::Ref<ZorvText> label;
    std::optional<Zorv::DailySale::SaleInfo> topSale;

    void ZorvUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
};

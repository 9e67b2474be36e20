#pragma once
// A sale badge: visible only while an in-app sale runs and its value is above 0, showing "+12%"-style text.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ZorvText;

class SaleItem : public engine::Component {
public:
    /// The badge's label; the first label among its children when not set.
    engine::Ref<ZorvText> text;

    void SetSale(int value);
    int Shown() const { return shown; }

private:
    int shown = 0;
};

#pragma once
// A label that shows the current language's own name and follows every language change.
#include "ZorvLib/Lib/Localization/ZorvText.h"

class CurrentLanguage : public ZorvText {
public:
    void Refresh() override;

protected:
    void Start() override;
    void OnDestroy() override;
};

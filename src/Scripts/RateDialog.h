#pragma once
// The scene's opener of the rate panel: it makes the packaged panel under itself once and shows it on Prompt.
#include "Scripts/RateDialogUI.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"

class RateDialog : public Zorv::ZorvSingletonSafe<RateDialog> {
public:
    static constexpr const char* RESOURCE_NAME = "RateDialogUI";

    engine::Ref<RateDialogUI> content;

    void Prompt();

protected:
    void Start() override;
};

#pragma once
// A game button that offers one product through the buy dialog: "GemLarge" first, then one of the two packs.
#include <string>

#include "ZorvLib/Lib/UI/Buttons/ZorvButtonInteractable.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace tester {

class BuyDialogTest : public Zorv::ZorvButtonInteractable {
public:
    std::string itemId = "GemLarge";
    engine::Ref<engine::Text> mytext;

    void OnClick() override;

protected:
    void Update() override;
};

}  // namespace tester

#pragma once
// The gold piggy bank's small progress bar under its map button: coins of capacity; a tap opens the information
// screen that tells how the bank fills and pays (made on the first tap, kept afterwards).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ProgressBar_Controller;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PiggyBankEventUI : public engine::Component {
public:
    engine::Ref<ProgressBar_Controller> progressBar;
    engine::Ref<engine::Text> progressBarTxt;
    engine::Ref<engine::GameObject> pigguBankInfoInstance;

    /// The same rule as the bank's map button.
    static bool IsUnlocked();
    void UpdateEventPiggyInfoUI();
    void ShowPiggyBankInfoUI();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

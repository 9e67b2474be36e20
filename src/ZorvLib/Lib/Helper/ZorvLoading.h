#pragma once
// The full-screen loading overlay over every scene change. It lives in the boot scene and is kept across scenes;
// Show covers the screen (a dark backdrop, or a light one over the launch splash) and watches scene loads until it
// is hidden; the load of the game scene hides it by itself, the other screens hide it when they are ready.
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ZorvLoading : public Zorv::ZorvSingletonSafe<ZorvLoading> {
public:
    /// Backdrop alpha of Show(true) and Show(false).
    static constexpr float DARK_ALPHA = 0.8f;
    static constexpr float LIGHT_ALPHA = 0.1f;
    /// The scene whose load hides the overlay by itself.
    static constexpr int GAME_SCENE = 5;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Image> bground;
    /// The spinning indicator inside `content` (it animates itself).
    engine::Ref<engine::Component> rotatingAnimator;

    void Show(bool showLayover);
    void Hide();
    /// The purchase flow calls these around a purchase; the overlay does not react.
    void ShowPurchaseProcessing() {}
    void HidePurchaseProcessing() {}
    /// The overlay is up.
    bool IsShowing() const { return content && content->activeSelf(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

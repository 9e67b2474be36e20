#pragma once
// The continue menu's rules (NewContinueUI): when a level is lost it offers three ways to go on with the same
// board, 9 more shots for gems, for a rewarded video or for a continue pack from the store; declining ends the
// level. The gem price starts higher on later levels (one step for each of L > 100, 300, 500, 700, 900), climbs one
// step with every gem or video continue of the attempt, is scaled by AppConfig::ConfigAdjustFactor and never
// exceeds 100 gems. A VIP with one of the pass's free continues left today gets the gem continue at no cost
// (freeContinue; the gem price stays what it would be and the step climbs as for gems).
//
// Scene layer: the menu component calls Show() when it is enabled and Hide() when disabled, shows continuePrice
// (red when !gemsSuffice), packId's store price and the pack button while showIapButton, and calls the four press
// operations from its buttons. The controller shows and hides the menu (ContinueMenuShown / ContinueMenuHidden).
// A rewarded video that ends without its reward gives the choice back: the menu may be closed again.
#include <string>

class GameplayController;

class ContinueOffer {
public:
    static constexpr int CONTINUE_PACK_COUNT = 4;
    /// The pack button shows above this highest unlocked level.
    static constexpr int SHOW_IAP_LEVEL = 5;
    /// Seconds of game time between a purchase's award and the continue (its reward animation plays).
    static constexpr float PURCHASE_CONTINUE_DELAY = 5.0f;

    explicit ContinueOffer(GameplayController& controller) : controller(controller) {}
    ContinueOffer(const ContinueOffer&) = delete;
    ContinueOffer& operator=(const ContinueOffer&) = delete;
    ~ContinueOffer();

    /// The price step a level starts at: how many of L > 100, > 300, > 500, > 700, > 900 hold.
    static int StartingStep(int level);
    /// min(100, trunc(factor x ContinueCost[step])), the step clamped to the table.
    static int Price(int step, float factor);

    /// Sets the starting step for the current level (once per attempt).
    void LevelStarted();
    /// The menu opens: price, colour, pack, pack button; listens for purchase awards.
    void Show();
    /// The menu closes: stops listening.
    void Hide();

    /// Continue for gems, or free while freeContinue; false (the gem shop opens, the menu stays) when the player
    /// has too few gems, or when the free continue is no longer there (the menu shows the price again).
    bool ContinuePressed();
    /// Continue for a rewarded video (placement "Continue").
    void RewardedVideoPressed();
    /// Buy the offered continue pack.
    void IAPPressed();
    /// Decline: ignored while a video request is pending.
    void ClosePressed();
    /// BillingManager::ProductAwarded while the menu is open.
    void OnPurchaseCompleted(const std::string& productId);

    int continueCounter = 0;
    int continuePrice = 0;
    std::string packId;
    bool purchased = false;
    bool canClose = true;
    bool gemsSuffice = false;
    /// The gem continue is one of the VIP pass's free continues: it costs no gems.
    bool freeContinue = false;
    bool showIapButton = false;
    /// The back key is swallowed (disableZorvEscape) while a purchased continue is being granted.
    bool escapeSwallowed = false;
    bool isOpen = false;

private:
    void Continue();
    bool FreeContinueLeft() const;
    /// Tells the scene what the menu offers (ContinueMenuShown).
    void Announce();

    GameplayController& controller;
};

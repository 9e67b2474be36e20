#pragma once
// The lose menu's rules (GameLosePopUp): a plain restart for one life, a restart after buying the "RetryHelp"
// pack (presented once the highest unlocked level is above 30), or the way back to the map. A purchase started
// here that is awarded stores "RetryPlusHelpPurchase" (protected, "True"), makes the panel non-interactive and
// switches the back key off for 5 s of game time, then restarts the level; a failed purchase makes the panel
// interactive again.
//
// Scene layer: the panel calls Open() each time it opens, shows the pack while showCase, reads the pack's price
// and contents from BillingManager, and wires its buttons to Restart, RestartWithHelp and CloseToMap; it follows
// `interactable` and `backKeyEnabled`. `restartUsingLife` and `closeToMap` are GameSceneController's
// RestartGameUsingLife and CloseWinMenu.
#include <functional>
#include <memory>
#include <string>

class LevelTimeline;

class GameLoseOffer {
public:
    static constexpr const char* PACK_ID = "RetryHelp";
    static constexpr const char* PP_KEY_RETRY_PURCHASE = "RetryPlusHelpPurchase";
    static constexpr int SHOW_CASE_RETRY = 30;
    static constexpr float RESTART_DELAY = 5.0f;

    /// `timeline` counts the 5 s of game time; it must outlive this offer.
    explicit GameLoseOffer(LevelTimeline& timeline) : timeline(timeline) {}
    GameLoseOffer(const GameLoseOffer&) = delete;
    GameLoseOffer& operator=(const GameLoseOffer&) = delete;
    ~GameLoseOffer();

    /// The panel opens: the first time decides showCase; every time it listens for the pack's award and failure.
    void Open();
    void Restart();
    /// Buys the retry pack (only with a connected store; otherwise the buy flow asks to enable billing).
    void RestartWithHelp();
    void CloseToMap();
    /// BillingManager::ProductAwarded and OnPurchasedFailed while the panel is open.
    void RestartAfterPurchase(const std::string& productId);
    void EnableInteraction(const std::string& productId);

    std::function<void()> restartUsingLife;
    std::function<void()> closeToMap;
    /// The buy flow asked the player to enable billing.
    std::function<void()> enableBillingAsked;

    bool showCase = false;
    bool interactable = true;
    bool backKeyEnabled = true;
    bool opened = false;

private:
    LevelTimeline& timeline;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

#pragma once
// The level's guide for first encounters. When a level starts it shows what the level needs: the aim tutorial
// at level 1 and the birds tutorial at level 2 (both with play paused and game time stopped, and the launcher
// dealt colours 1 and 2), the swap tutorial at level 4 (play paused, time running; the first accepted swap ends
// it), the tutorial of a booster unlocking at this level (the first time only; play paused), or the card of the
// special bubble this level brings in ("New Ball Unlocked"; play paused, time stopped). With nothing to show it
// removes itself at once. It starts game time again only when it stopped it.
#include <string>

#include "Orbline/Scripts/Gameplay/BubbleType.h"
#include "Scripts/NewBall.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class TweenMe;
class ZorvText;

class NewBallHelper : public engine::Component {
public:
    static constexpr const char* PATH = "Tutorials/";
    static constexpr const char* AIM = "Tutorials/Tutorial-Aim";
    static constexpr const char* BIRDS = "Tutorials/Tutorial-Release-Birds";
    static constexpr const char* SWAP = "Tutorials/Tutorial-Swap";
    static constexpr const char* MAGIC = "Tutorials/Game-Powerup-Magic";
    static constexpr const char* BOMB = "Tutorials/Game-Powerup-Bomb";
    static constexpr const char* PEEK = "Tutorials/Game-Powerup-Peek";
    static constexpr const char* FIREBALL = "Tutorials/Game-Powerup-Fireball";
    static constexpr const char* SNAKE = "Tutorials/Game-Powerup-Snake";

    engine::Ref<TweenMe> content;
    engine::Ref<engine::Image> icon;
    engine::Ref<ZorvText> title;
    engine::Ref<ZorvText> description;
    engine::Ref<engine::GameObject> tutorialParent;

    /// The help line of a bubble kind in the current language ("" and an error line for other values).
    static std::string GetBubbleHelp(BubbleType type);

    void ShowLevelHelp() { Check(); }
    void Check();
    void Set(const NewBall& ball);
    void Show();
    void Close();
    void PauseGame();
    void UnPauseGame();
    void SpawnTutorial(const std::string& resourceName);
    void SpawnAnimatedTutorial(const std::string& resourceName);

    /// What the guide shows (tests): the tutorial's resource name, or "card", or empty.
    const std::string& shown() const { return shown_; }
    bool stoppedTime() const { return stoppedTime_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetLauncher(int loaded, int waiting);
    void Remove();

    std::string shown_;
    bool stoppedTime_ = false;
    bool paused_ = false;
    bool ending_ = false;
};

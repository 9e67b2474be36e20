#pragma once
// A countdown on screen: StartTimer shows it and counts `totalTime` seconds of real time down (it runs while game
// time is stopped behind a dialog); every frame its text shows the whole seconds left and its image is filled
// with the part of the current second still to go. At zero it stops, hides itself and calls its completion.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CountdownTimer : public engine::Component {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> fillImage;

    /// Shows the timer and counts `totalTime` seconds down; `onComplete` runs once when it reaches zero.
    void StartTimer(float totalTime, std::function<void()> onComplete);
    /// Halts it; nothing is called.
    void Stop();

    bool isRunning() const { return running; }
    float timeLeft() const { return left; }

    /// What the timer shows with `seconds` left: the whole seconds (truncated) and the fill of the current second
    /// (a full image when whole seconds remain and the current one has just begun).
    static int WholeSeconds(float seconds);
    static float Fill(float seconds);

protected:
    void Update() override;

private:
    void Show();

    std::function<void()> onComplete_;
    float left = 0.0f;
    bool running = false;
};

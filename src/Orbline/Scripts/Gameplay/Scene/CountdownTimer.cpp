/*
 * Spends real time while running and mirrors what is left in a label and an image. StartTimer arms
 * it, Update counts down and hands over to the completion, and Stop freezes it with the object
 * still shown.
 */
#include "Orbline/Scripts/Gameplay/Scene/CountdownTimer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

int CountdownTimer::WholeSeconds(float seconds) { return seconds <= 0.0f ? 0 : static_cast<int>(seconds); }

// An exact whole second fills the image: 3.25 gives 0.25, 3.0 gives 1 rather than 0.
float CountdownTimer::Fill(float seconds) {
    if (seconds <= 0.0f) return 0.0f;
    const float part = seconds - std::floor(seconds);
    return part == 0.0f ? 1.0f : part;
}

void CountdownTimer::StartTimer(float totalTime, std::function<void()> onComplete) {
    onComplete_ = std::move(onComplete);
    left = totalTime;
    running = true;
    gameObject()->SetActive(true);
    Show();
}

void CountdownTimer::Stop() { running = false; }

void CountdownTimer::Show() {
    if (timerText) timerText->SetText(std::to_string(WholeSeconds(left)));
    if (fillImage) fillImage->SetFillAmount(Fill(left));
}

void CountdownTimer::Update() {
    if (!running) return;
    left -= engine::Time::unscaledDeltaTime();
    if (left > 0.0f) {
        Show();
        return;
    }
    // The timer is fully at rest before the completion runs, so a restart from inside it is not
    // undone here.
    left = 0.0f;
    running = false;
    gameObject()->SetActive(false);
    // Taken out first: the completion may start the timer again.
    std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
}

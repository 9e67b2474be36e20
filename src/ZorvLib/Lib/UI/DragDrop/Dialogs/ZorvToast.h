#pragma once
// Short notices at the edge of the screen, one at a time: queued messages are taken every 0.25 s of real time,
// faded in over APPEAR_TIME and hidden once their time is up. Toasts never overlap; a scene load clears the one on
// screen (with its pending hide) and the queue goes on. A message that cannot be shown (no panel or no label) is
// dropped with one log line.
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "ZorvLib/Core/IUpdate.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class ZorvToast : public Zorv::ZorvSingletonSafe<ZorvToast>, public Zorv::IUpdate {
public:
    /// Seconds of the fade-in.
    static constexpr float APPEAR_TIME = 0.3f;
    /// A customary display time for callers, seconds.
    static constexpr float SHOW_TIME = 4.0f;
    /// Seconds of real time between looks at the queue.
    static constexpr float TICK_TIME = 0.25f;

    struct ToastMessage {
        std::string message;
        /// Seconds on screen after the fade-in.
        float time = SHOW_TIME;
    };

    engine::Ref<engine::Text> textUI;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::deque<std::shared_ptr<ToastMessage>> pendingToast;
    bool isToasting = false;
    std::optional<int> updaterId;

    /// Queues `text` for `time` seconds (an empty text is dropped).
    void Show(const std::string& text, float time);
    void ShowZorv(const std::string& text, float time) { Show(text, time); }
    /// Queues a message, unless that same message is already queued.
    void ShowZorv(const std::shared_ptr<ToastMessage>& message);
    /// A toast is on screen.
    bool IsVisible() const { return isToasting; }
    /// Hides the toast on screen at once and forgets its pending fade and hide.
    void ClearToast();

    void ZorvUpdate() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HidePanel();
    void CancelTimers();

    std::optional<int> fadeId_;
    std::optional<int> hideTimerId_;
};

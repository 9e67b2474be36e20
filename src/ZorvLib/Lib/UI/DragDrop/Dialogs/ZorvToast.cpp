#include "ZorvLib/Lib/UI/DragDrop/Dialogs/ZorvToast.h"

#include <algorithm>

#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvUpdateManager.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

void ZorvToast::Show(const std::string& text, float time) {
    if (text.empty()) return;
    auto message = std::make_shared<ToastMessage>();
    message->message = text;
    message->time = time;
    pendingToast.push_back(std::move(message));
}

void ZorvToast::ShowZorv(const std::shared_ptr<ToastMessage>& message) {
    if (!message || message->message.empty()) return;
    if (std::find(pendingToast.begin(), pendingToast.end(), message) != pendingToast.end()) return;
    pendingToast.push_back(message);
}

void ZorvToast::OnEnable() {
    HidePanel();
    updaterId = Zorv::ZorvUpdateManager::Register(this, TICK_TIME, true);
    engine::SceneManager::sceneLoaded.Add(this, [this](int) { ClearToast(); });
}

void ZorvToast::OnDisable() {
    updaterId = Zorv::ZorvUpdateManager::DeRegister(updaterId);
    engine::SceneManager::sceneLoaded.Remove(this);
    ClearToast();
    engine::Tween::CancelAll(gameObject());
}

void ZorvToast::HidePanel() {
    if (canvasGroup) canvasGroup->gameObject()->SetActive(false);
}

void ZorvToast::CancelTimers() {
    if (fadeId_) engine::Tween::Cancel(*fadeId_);
    if (hideTimerId_) engine::Tween::Cancel(*hideTimerId_);
    fadeId_.reset();
    hideTimerId_.reset();
}

void ZorvToast::ZorvUpdate() {
    if (isToasting || pendingToast.empty()) return;
    std::shared_ptr<ToastMessage> message = pendingToast.front();
    pendingToast.pop_front();
    if (!textUI || !canvasGroup) {
        ZorvLog::Error("ZorvToast. The toast panel or its text is missing; dropping \"" + message->message + "\"");
        return;
    }
    isToasting = true;
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->gameObject()->SetActive(true);
    textUI->SetText(message->message);
    engine::Ref<ZorvToast> self(this);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    const float time = message->time;
    fadeId_ = engine::Tween::Value(gameObject(), 0.0f, 1.0f, APPEAR_TIME, [group](float a) {
                  if (group) group->SetAlpha(a);
              })
                  .Unscaled()
                  .OnComplete([self, time] {
                      if (!self) return;
                      self->fadeId_.reset();
                      self->hideTimerId_ = engine::Tween::DelayedCall(self->gameObject(), time, [self] {
                                               if (!self) return;
                                               self->hideTimerId_.reset();
                                               self->ClearToast();
                                           }, true)
                                               .id();
                  })
                  .id();
}

void ZorvToast::ClearToast() {
    // The hide of the toast being cleared must not cut the next one short.
    CancelTimers();
    if (textUI) textUI->SetText(std::string());
    HidePanel();
    isToasting = false;
}

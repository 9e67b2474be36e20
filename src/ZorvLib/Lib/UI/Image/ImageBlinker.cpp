#include "ZorvLib/Lib/UI/Image/ImageBlinker.h"

#include "ZorvLib/Core/ZorvUpdateManager.h"

void ImageBlinker::OnEnable() {
    count = 0;
    UpdateBlinkTime(blinkTime);
}

void ImageBlinker::OnDisable() { updateId = Zorv::ZorvUpdateManager::DeRegister(updateId); }

void ImageBlinker::UpdateBlinkTime(float time) {
    blinkTime = time;
    updateId = Zorv::ZorvUpdateManager::DeRegister(updateId);
    updateId = Zorv::ZorvUpdateManager::Register(this, time, true);
}

void ImageBlinker::CopyFrom(const ImageBlinker& blinker) {
    images = blinker.images;
    if (isActiveAndEnabled()) {
        UpdateBlinkTime(blinker.blinkTime);
    } else {
        blinkTime = blinker.blinkTime;
    }
}

int ImageBlinker::IncrementCount() {
    if (images.empty()) return count = 0;
    count = (count + 1) % static_cast<int>(images.size());
    return count;
}

void ImageBlinker::ZorvUpdate() {
    if (images.empty() || IsDestroyRequested()) return;
    Set(images[IncrementCount()]);
}

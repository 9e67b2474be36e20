#pragma once
// The share panel: shares the game's sharing text (on the clipboard first, so it survives a cancelled share sheet)
// and, for a button that allows the photo, captures the screen, presents it with a camera click and a zoom, and
// shares it with the text.
#include <memory>

#include "ZorvLib/Core/Texture2D.h"
#include "ZorvLib/Core/ZorvSingletonSafe.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/components/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Steps.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Image.h"

class PhotoUI : public Zorv::ZorvSingletonSafe<PhotoUI> {
public:
    /// The name shown with every share.
    static constexpr const char* SHARE_TITLE = "Plinkory";

    // Scene settings.
    engine::Ref<engine::Image> myImageToShow;
    engine::Ref<PlaneTweener> myTweener;
    bool isCapturing = false;
    engine::Ref<engine::Image> blackBground;
    engine::Ref<engine::GameObject> screenshotItems;
    engine::AudioClipPtr cameraClicked;
    engine::Ease scaleEase = engine::Ease::CircIn;
    float initialScale = 2.2f;
    float scaleTweenTime = 0.9f;
    /// The photo may be shared along with the text.
    bool canSharePhoto = true;
    /// The screenshot shown last.
    std::shared_ptr<Zorv::Texture2D> prevTex;

    /// Ignored while a capture is being presented. With `canSharePhoto` the screen is captured and presented
    /// first (HandleScreenCaptured), then shared with the text; otherwise the text is shared at once.
    void Show(bool canSharePhoto, bool fbShare);
    void ShareNow(bool fbShare);
    /// The share the photo flow ends in: the text with the screenshot shown (when the photo is allowed), never
    /// the social network's link share.
    void ShareNow();
    /// Asks for the photo permission with ShareNow as its answer.
    void SharePhoto();
    /// Presents a captured screen: zooms it in with a click, then shares.
    void HandleScreenCaptured(std::shared_ptr<Zorv::Texture2D> texture);
    void Close();

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// Asks for the screen at the end of the next frame; false when there is no screenshot service.
    bool StartCapture();
    engine::Steps CaptureSteps();
};

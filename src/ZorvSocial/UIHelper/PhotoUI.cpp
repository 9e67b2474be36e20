/*
 * Runs the share panel along two paths that Show chooses between. The text path copies the sharing
 * text and shares it within the same call. The photo path spreads over several frames:
 * StartCapture shows the extra items, CaptureSteps asks for the screen a frame later,
 * HandleScreenCaptured zooms the picture in, and SharePhoto then asks for the permission before
 * ShareNow() shares. isCapturing spans the time from the request to the picture's arrival, and
 * prevTex carries the picture from there to the share.
 */
#include "ZorvSocial/UIHelper/PhotoUI.h"

#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Scripts/Communicator.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvPermissionRequester.h"
#include "ZorvLib/Core/ZorvScreenshot.h"
#include "ZorvLib/Lib/Helper/ZorvUILib.h"
#include "ZorvLib/Lib/SocialShare/ZorvSocialShareUtility.h"
#include "engine/components/Tween.h"
#include "platform/share/Share.h"

namespace {
// Pause between the end of the zoom and the start of the share.
constexpr float SETTLE_SECONDS = 0.15f;

void Hide(engine::GameObject* go) {
    if (go != nullptr) go->SetActive(false);
}
}  // namespace

void PhotoUI::Start() {
    if (blackBground) Hide(blackBground->gameObject());
    if (myTweener) Hide(myTweener->gameObject());
    if (screenshotItems) Hide(screenshotItems.get());
}

void PhotoUI::Show(bool canShare, bool fbShare) {
    // A second capture here would add another handler and request while the first is still
    // pending.
    if (isCapturing) return;
    canSharePhoto = canShare;
    // With the photo allowed, the screen as it is now is what gets shared: captured at the end of this frame,
    // shown zoomed in with a click, then shared along with the text.
    if (canSharePhoto && StartCapture()) return;
    // Reached when the photo is not allowed and also when no screenshot service exists, so a tap
    // still shares the text. fbShare matters on this path only.
    ShareNow(fbShare);
}

bool PhotoUI::StartCapture() {
    // Checked before any state changes, so a false answer leaves nothing for Show to undo.
    if (Zorv::ZorvScreenshot::Instance() == nullptr) return false;
    isCapturing = true;
    // What the picture should carry besides the screen (the game's name) shows for the captured frame only.
    if (screenshotItems) screenshotItems->SetActive(true);
    StartSteps(CaptureSteps());
    return true;
}

engine::Steps PhotoUI::CaptureSteps() {
    // A tap may come after this frame's drawing (the tester tools' buttons do): the next frame surely shows the
    // items.
    co_await engine::NextFrame{};
    Zorv::ZorvScreenshot* shots = Zorv::ZorvScreenshot::Instance();
    // The service was there a frame ago but may be gone by now. Passing null runs the usual
    // cleanup, which clears isCapturing and hides the items; otherwise Show would ignore every
    // later tap.
    if (shots == nullptr) {
        HandleScreenCaptured(nullptr);
        co_return;
    }
    // The callback may run after the panel is destroyed, so it holds a Ref it can test instead of
    // a bare this. The later callbacks in this file do the same.
    engine::Ref<PhotoUI> self(this);
    shots->ScreenCaptured.Add(this, [self](std::shared_ptr<Zorv::Texture2D> texture) {
        if (self) self->HandleScreenCaptured(std::move(texture));
    });
    // The handler is added before the request, so it is in place however soon the picture comes.
    shots->CaptureScreen(0);
}

void PhotoUI::ShareNow(bool fbShare) {
    ZorvLog::Dbg("share now");
    const std::string text = Communicator::GetSharingText();
    ZorvLog::Dbg("Here " + text);
    platform::Share::Current().CopyToClipboard(text);
    Zorv::ZorvSocialShareUtility::ShareMedia(SHARE_TITLE, text, fbShare);
}

void PhotoUI::ShareNow() {
    const std::string text = Communicator::GetSharingText();
    ZorvLog::Dbg("(todel): Sharing Text: " + text);
    platform::Share::Current().CopyToClipboard(text);
    // canSharePhoto is read when the share happens, not when the capture began; if it is false by
    // then, the text goes out without a picture.
    Zorv::ZorvSocialShareUtility::ShareMedia(SHARE_TITLE, text, canSharePhoto ? prevTex : nullptr, false);
}

void PhotoUI::SharePhoto() {
    ZorvLog::Dbg("in share photo");
    engine::Ref<PhotoUI> self(this);
    ZorvPermissionRequester::Instance()->RequestExtPermForPhoto([self] {
        if (self) self->ShareNow();
    });
}

void PhotoUI::HandleScreenCaptured(std::shared_ptr<Zorv::Texture2D> texture) {
    // The subscription serves one capture. Left in place, it would present pictures that other
    // users of the screenshot service asked for.
    if (Zorv::ZorvScreenshot::HasInstance()) Zorv::ZorvScreenshot::Instance()->ScreenCaptured.Remove(this);
    // Cleared ahead of the null check, so a failed capture also lets the next Show through.
    isCapturing = false;
    if (screenshotItems) Hide(screenshotItems.get());
    if (!texture) return;
    prevTex = texture;
    if (myImageToShow) {
        myImageToShow->SetSprite(Zorv::ZorvUILib::SpriteFromTexture2d(*texture));
        // The parent is scaled rather than the image, so whatever else sits in the frame zooms
        // along with the picture.
        engine::Transform* frame = myImageToShow->transform()->parent();
        if (frame != nullptr) {
            // The zoom starts at once: the picture jumps close, the camera clicks, and it settles into the frame.
            frame->SetLocalScale({initialScale, initialScale, 1.0f});
            if (BaseManager* sfx = BaseManager::GetInstance(); sfx != nullptr && cameraClicked) {
                sfx->CreatePlayAudioObject(cameraClicked);
            }
            engine::Ref<PhotoUI> self(this);
            engine::Ref<engine::Transform> frameRef(frame);
            // With the default settings the frame shrinks from 2.2 to 1 in 0.9 seconds and the
            // share follows 0.15 seconds later, about 1.05 seconds after the picture arrived. The
            // share hangs on this chain, so cancelling the frame's tween also drops the share.
            engine::Tween::Scale(frame->gameObject(), {1.0f, 1.0f, 1.0f}, scaleTweenTime)
                .Ease(scaleEase)
                .Unscaled()
                .OnComplete([self, frameRef] {
                    if (!self) return;
                    engine::Tween::DelayedCall(self->gameObject(), SETTLE_SECONDS, [self, frameRef] {
                        if (!self) return;
                        // Sets the exact final scale, whatever the tween left behind.
                        if (frameRef) frameRef->SetLocalScale({1.0f, 1.0f, 1.0f});
                        if (self->blackBground) self->blackBground->gameObject()->SetActive(true);
                        self->SharePhoto();
                    }, true);
                });
        }
    }
    if (myTweener) {
        myTweener->gameObject()->SetActive(true);
        myTweener->Show();
    }
}

void PhotoUI::Close() {
    if (!myTweener) return;
    engine::Ref<PhotoUI> self(this);
    // Hiding the objects and letting go of the screenshot wait for the tweener's callback, so the
    // panel keeps its picture until then.
    myTweener->Close([self] {
        if (!self) return;
        if (self->blackBground) Hide(self->blackBground->gameObject());
        if (self->myTweener) Hide(self->myTweener->gameObject());
        self->prevTex.reset();
    });
}

void PhotoUI::OnDisable() {
    if (myTweener) engine::Tween::CancelAll(myTweener->gameObject());
}

/*
 * Plays a scale or alpha effect on the component's own object. Show and Close cancel by object
 * instead of by a stored id, so tweens that other code started on the same object stop too. After
 * that they either land on the end value directly or start an engine tween that Finish configures.
 * An uninitialised Show waits a frame after Init, while Close initialises and carries on at once.
 */
#include "ZorvLib/Lib/Tween/TweenMeNonUI.h"

#include "ZorvLib/Lib/Singletons/ZorvTween.h"

void TweenMeNonUI::Awake() { Init(); }

void TweenMeNonUI::OnEnable() {
    if (showOnEnable) Show();
}

// Has no guard against repeats: if Show or Close ran it before Awake, Awake runs it again and
// looks the components up anew.
void TweenMeNonUI::Init() {
    isInited = true;
    mySprite = GetComponent<engine::SpriteRenderer>();
    myMesh = GetComponent<engine::Text>();
    if (showEffect == ShowEffect::None) {
        showTime = 0.0f;
        closeTime = 0.0f;
    }
}

engine::Vec3 TweenMeNonUI::GetScale() const {
    switch (scaleDimension) {
        case ScaleDimension::ALL: return {0.0f, 0.0f, 0.0f};
        case ScaleDimension::X: return {0.0f, 1.0f, 1.0f};
        case ScaleDimension::Y: return {1.0f, 0.0f, 1.0f};
        case ScaleDimension::Z: return {1.0f, 1.0f, 0.0f};
    }
    // Reached only by a value outside the enum; full scale means nothing collapses.
    return {1.0f, 1.0f, 1.0f};
}

// With neither a sprite nor a text this does nothing, yet an alpha effect still takes its time and
// completes.
void TweenMeNonUI::SetMyAlpha(float alpha) {
    if (mySprite) mySprite->SetAlpha(alpha);
    if (myMesh) myMesh->SetAlpha(alpha);
}

// Applies the shared settings to a tween that has just been created. Show passes showDelay,
// whereas Close passes 0 because this class has no closing delay.
void TweenMeNonUI::Finish(engine::Tween::Handle handle, float delay, engine::Ease ease, std::function<void()> done) {
    handle.Delay(delay).Unscaled(timeIndependent).Ease(ease).OnComplete(std::move(done));
}

void TweenMeNonUI::Show(std::function<void()> onComplete) {
    if (!isInited) {
        Init();
        if (Zorv::ZorvTween* host = Zorv::ZorvTween::Instance()) {
            engine::Ref<TweenMeNonUI> self(this);
            host->DelayFrame([self, onComplete] {
                if (self) self->ShowNow(onComplete);
            });
        }
        return;
    }
    ShowNow(std::move(onComplete));
}

void TweenMeNonUI::ShowNow(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    // Comes after activation so that a tween started by OnEnable through showOnEnable is dropped
    // too, leaving just the one for this call.
    engine::Tween::CancelAll(gameObject());
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    engine::Ref<TweenMeNonUI> self(this);
    switch (showEffect) {
        case ShowEffect::Scale0to1:
            transform()->SetLocalScale(GetScale());
            // The shortcut needs both values to be non-positive. With showTime 0 and showDelay 0.5
            // a zero-length tween is still created, so the half second is kept.
            if (showTime <= 0.0f && showDelay <= 0.0f) {
                transform()->SetLocalScale(engine::Vec3::one());
                done();
                return;
            }
            Finish(engine::Tween::Scale(gameObject(), engine::Vec3::one(), showTime), showDelay, enableTweenType, done);
            return;
        case ShowEffect::Alpha:
            SetMyAlpha(0.0f);
            if (showTime <= 0.0f && showDelay <= 0.0f) {
                SetMyAlpha(1.0f);
                done();
                return;
            }
            Finish(engine::Tween::Value(gameObject(), 0.0f, 1.0f, showTime,
                                        [self](float a) { if (self) self->SetMyAlpha(a); }),
                   showDelay, enableTweenType, done);
            return;
        case ShowEffect::None:
            // Nothing moves; the panel is there at once.
            done();
            return;
    }
}

void TweenMeNonUI::Close(std::function<void()> onClose) {
    // A close on an object about to be destroyed ends here, without running onClose.
    if (IsDestroyRequested()) return;
    if (!isInited) Init();
    engine::Tween::CancelAll(gameObject());
    auto done = [onClose] {
        if (onClose) onClose();
    };
    engine::Ref<TweenMeNonUI> self(this);
    switch (showEffect) {
        case ShowEffect::Scale0to1:
            // Closing starts from full scale whatever the current scale is, so interrupting a Show
            // jumps to full size first.
            transform()->SetLocalScale(engine::Vec3::one());
            if (closeTime <= 0.0f) {
                transform()->SetLocalScale(GetScale());
                done();
                return;
            }
            Finish(engine::Tween::Scale(gameObject(), GetScale(), closeTime), 0.0f, disableTweenType, done);
            return;
        case ShowEffect::Alpha:
            if (closeTime <= 0.0f) {
                SetMyAlpha(0.0f);
                done();
                return;
            }
            Finish(engine::Tween::Value(gameObject(), 1.0f, 0.0f, closeTime,
                                        [self](float a) { if (self) self->SetMyAlpha(a); }),
                   0.0f, disableTweenType, done);
            return;
        case ShowEffect::None:
            done();
            return;
    }
}

// Deactivation waits for the effect to end; with None or a closeTime of 0 it happens inside this
// call.
void TweenMeNonUI::CloseDisable() {
    engine::Ref<TweenMeNonUI> self(this);
    Close([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}

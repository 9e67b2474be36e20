/*
 * Moves a panel between a hidden and a shown state, with showEffect choosing what is animated.
 * Show and Close work out a start and an end value and pass them to Play, which runs a tween, a
 * delayed call or an immediate finish. Init has to come first because it captures the rectangle,
 * group and home position, so both entry points run it when it hasn't happened yet. They share
 * tweenId, which is cancelled before a new effect begins so that two effects don't write the same
 * property.
 */
#include "ZorvLib/Lib/Tween/TweenMe.h"

#include "ZorvLib/Lib/Singletons/ZorvTween.h"

namespace {

// The start lies one panel size plus the offset away from home: with home x 0, width 300 and
// offset 20, FromLeft gives x -320 and FromRight 320. Effects that aren't slides get `unchanged`
// back.
engine::Vec2 SlideStart(TweenMe::ShowEffect effect, engine::Vec2 home, engine::Rect rect, float offset,
                        engine::Vec2 unchanged) {
    switch (effect) {
        case TweenMe::ShowEffect::FromLeft: return {home.x - (rect.width + offset), home.y};
        case TweenMe::ShowEffect::FromRight: return {home.x + (rect.width + offset), home.y};
        case TweenMe::ShowEffect::FromUp: return {home.x, home.y + (rect.height + offset)};
        case TweenMe::ShowEffect::FromBottom: return {home.x, home.y - (rect.height + offset)};
        default: return unchanged;
    }
}

}  // namespace

void TweenMe::Awake() {
    if (!isInited) Init();
}

void TweenMe::OnEnable() {
    if (showOnEnable) Show();
}

// A scale tween runs on tweenObject, which can be a different object and outlive this component,
// so the pending tween has to be stopped here.
void TweenMe::OnDestroy() { CancelTween(); }

void TweenMe::Init() {
    if (isInited) return;
    isInited = true;
    rt = engine::RectTransform::Of(this);
    cg = GetComponent<engine::CanvasGroup>();
    CheckThenSetTweenGO();
    if (showEffect == ShowEffect::None) {
        showTime = 0.0f;
        closeTime = 0.0f;
    }
    // Read before this class has moved the panel; slides return to this point, so reading it
    // mid-slide would shift the home position.
    if (rt) origLocalPos = rt->anchoredPosition();
}

// Fills empty references only, so an assigned tweenObject is kept. The rectangle and group are
// looked up from this component, not from tweenObject.
void TweenMe::CheckThenSetTweenGO() {
    if (!tweenObject) tweenObject = gameObject();
    if (!rt) rt = engine::RectTransform::Of(this);
    if (!cg) cg = GetComponent<engine::CanvasGroup>();
}

void TweenMe::CancelTween() {
    if (tweenId) engine::Tween::Cancel(*tweenId);
    tweenId.reset();
}

engine::Vec3 TweenMe::GetScale() const {
    switch (scaleDimension) {
        case ScaleDimension::ALL: return {0.0f, 0.0f, 0.0f};
        case ScaleDimension::X: return {0.0f, 1.0f, 1.0f};
        case ScaleDimension::Y: return {1.0f, 0.0f, 1.0f};
        case ScaleDimension::Z: return {1.0f, 1.0f, 0.0f};
    }
    // Reached only by a value outside the enum, which then collapses no axis.
    return {1.0f, 1.0f, 1.0f};
}

// `start` is called before Play returns, which is why callers may capture their locals by
// reference in it. `applyEnd` can run after the caller has returned, so it must hold its own
// copies. The ease matters only for a real tween.
void TweenMe::Play(float duration, float delay, engine::Ease ease, const std::function<engine::Tween::Handle()>& start,
                   const std::function<void()>& applyEnd, std::function<void()> done) {
    if (duration > 0.0f) {
        engine::Tween::Handle handle = start();
        handle.Delay(delay).Unscaled(timeIndependent).Ease(ease).OnComplete(std::move(done));
        tweenId = handle.id();
        return;
    }
    if (delay > 0.0f) {
        tweenId = engine::Tween::DelayedCall(gameObject(), delay, [applyEnd, done] {
            applyEnd();
            if (done) done();
        }, timeIndependent).id();
        return;
    }
    // Cleared before the callbacks: `done` may start another Show or Close, and clearing
    // afterwards would lose that new tween's id.
    tweenId.reset();
    applyEnd();
    if (done) done();
}

void TweenMe::Show(std::function<void()> onComplete) {
    if (!isInited) {
        // A panel that has never been active is set up now and shown one frame later.
        Init();
        // The weak-style check inside the callback covers a panel that goes away during the
        // frame's wait. With no host, nothing is shown and onComplete doesn't run.
        if (Zorv::ZorvTween* host = Zorv::ZorvTween::Instance()) {
            engine::Ref<TweenMe> self(this);
            host->DelayFrame([self, onComplete] {
                if (self) self->ShowNow(onComplete);
            });
        }
        return;
    }
    ShowNow(std::move(onComplete));
}

void TweenMe::ShowNow(std::function<void()> onComplete) {
    CheckThenSetTweenGO();
    if (!tweenObject) return;
    tweenObject->SetActive(true);
    // Cancelling comes after activation on purpose of order: if activation triggers OnEnable with
    // showOnEnable set, the nested Show starts its own tween, and this drops it in favour of the
    // current call.
    CancelTween();
    engine::Ref<engine::GameObject> target = tweenObject;
    auto done = [onComplete] {
        if (onComplete) onComplete();
    };
    switch (showEffect) {
        case ShowEffect::None:
            done();
            return;
        case ShowEffect::Scale0to1:
        case ShowEffect::ScaleCustom: {
            // Scale0to1 takes its collapsed scale from scaleDimension and ignores startScale and
            // endScale; ScaleCustom does the reverse.
            const engine::Vec3 from = showEffect == ShowEffect::Scale0to1 ? GetScale() : startScale;
            const engine::Vec3 to = showEffect == ShowEffect::Scale0to1 ? engine::Vec3::one() : endScale;
            target->transform()->SetLocalScale(from);
            Play(showTime, showDelay, enableTweenType,
                 [&] { return engine::Tween::Scale(target.get(), to, showTime); },
                 [target, to] { if (target) target->transform()->SetLocalScale(to); }, done);
            return;
        }
        case ShowEffect::Alpha: {
            engine::Ref<engine::CanvasGroup> group = cg;
            // Without a canvas group the alpha writes do nothing, but the timing and the
            // completion still run.
            if (group) group->SetAlpha(0.0f);
            auto write = [group](float a) { if (group) group->SetAlpha(a); };
            Play(showTime, showDelay, enableTweenType,
                 [&] { return engine::Tween::Value(gameObject(), 0.0f, 1.0f, showTime, write); },
                 [write] { write(1.0f); }, done);
            return;
        }
        default: {
            if (!rt) {
                done();
                return;
            }
            if (startPositionCanChange) origLocalPos = rt->anchoredPosition();
            // Kept in a member because Close slides back to it. With home (0, 0), height 200 and
            // offset 50, FromBottom stores (0, -250).
            startingPos = SlideStart(showEffect, origLocalPos, rt->rect(), offsetTween, startingPos);
            engine::Ref<engine::RectTransform> rect = rt;
            auto write = [rect](engine::Vec2 p) { if (rect) rect->SetAnchoredPosition(p); };
            const engine::Vec2 from = startingPos;
            const engine::Vec2 to = origLocalPos;
            write(from);
            Play(showTime, showDelay, enableTweenType,
                 [&] { return engine::Tween::Value(gameObject(), from, to, showTime, write); },
                 [write, to] { write(to); }, done);
            return;
        }
    }
}

void TweenMe::Close(std::function<void()> onClose) {
    if (!isInited) Init();
    // On this early return neither onClose nor onCloseEvent runs.
    if (IsDestroyRequested() || !tweenObject) return;
    CancelTween();
    engine::Ref<TweenMe> self(this);
    // `self` is tested after onClose because that callback may destroy the panel, in which case
    // the event is skipped.
    auto done = [self, onClose] {
        if (onClose) onClose();
        if (self) self->onCloseEvent.Invoke();
    };
    engine::Ref<engine::GameObject> target = tweenObject;
    switch (showEffect) {
        case ShowEffect::None:
            done();
            return;
        case ShowEffect::Scale0to1:
        case ShowEffect::ScaleCustom: {
            const engine::Vec3 from = showEffect == ShowEffect::Scale0to1 ? engine::Vec3::one() : endScale;
            const engine::Vec3 to = showEffect == ShowEffect::Scale0to1 ? GetScale() : startScale;
            // Closing begins at the fully shown scale, not the current one, so a Close in the
            // middle of a Show first jumps to that scale.
            target->transform()->SetLocalScale(from);
            Play(closeTime, closeDelay, disableTweenType,
                 [&] { return engine::Tween::Scale(target.get(), to, closeTime); },
                 [target, to] { if (target) target->transform()->SetLocalScale(to); }, done);
            return;
        }
        case ShowEffect::Alpha: {
            engine::Ref<engine::CanvasGroup> group = cg;
            auto write = [group](float a) { if (group) group->SetAlpha(a); };
            Play(closeTime, closeDelay, disableTweenType,
                 [&] { return engine::Tween::Value(gameObject(), 1.0f, 0.0f, closeTime, write); },
                 [write] { write(0.0f); }, done);
            return;
        }
        default: {
            if (!rt) {
                done();
                return;
            }
            engine::Ref<engine::RectTransform> rect = rt;
            auto write = [rect](engine::Vec2 p) { if (rect) rect->SetAnchoredPosition(p); };
            const engine::Vec2 from = origLocalPos;
            const engine::Vec2 to = startingPos;
            write(from);
            Play(closeTime, closeDelay, disableTweenType,
                 [&] { return engine::Tween::Value(gameObject(), from, to, closeTime, write); },
                 [write, to] { write(to); }, done);
            return;
        }
    }
}

// The deactivation is passed as onClose, so tweenObject is already inactive when onCloseEvent is
// raised.
void TweenMe::CloseDisable() {
    engine::Ref<TweenMe> self(this);
    Close([self] {
        if (self && self->tweenObject) self->tweenObject->SetActive(false);
    });
}

// Goes through the virtual Close, so a derived panel's own closing steps run before the object is
// destroyed.
void TweenMe::CloseDestroy() {
    engine::Ref<TweenMe> self(this);
    Close([self] {
        if (self) engine::Object::Destroy(self->gameObject());
    });
}

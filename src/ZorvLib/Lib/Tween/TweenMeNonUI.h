#pragma once
// Scales or fades a sprite or a world-space text in and out. Works on its own object; a new Show or Close cancels
// every tween of that object first.
#include <functional>

#include "engine/components/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

class TweenMeNonUI : public engine::Component {
public:
    enum class ShowEffect { None = 0, Scale0to1 = 1, Alpha = 2 };
    enum class ScaleDimension { ALL = 0, X = 1, Y = 2, Z = 3 };

    ShowEffect showEffect = ShowEffect::None;
    ScaleDimension scaleDimension = ScaleDimension::ALL;
    bool timeIndependent = true;
    float showTime = 0.4f;
    float closeTime = 0.3f;
    bool showOnEnable = false;
    float showDelay = 0.0f;
    engine::Ease enableTweenType = engine::Ease::Linear;
    engine::Ease disableTweenType = engine::Ease::Linear;

    bool isInited = false;
    engine::Ref<engine::SpriteRenderer> mySprite;
    engine::Ref<engine::Text> myMesh;

    void Show(std::function<void()> onComplete = {});
    void Close(std::function<void()> onClose);
    void Close() { Close(nullptr); }
    /// Close, then deactivates its object.
    void CloseDisable();
    /// Takes the sprite and the text of its object (on every call).
    virtual void Init();
    /// Sets the alpha of the sprite and the text colour, each when present.
    void SetMyAlpha(float alpha);
    engine::Vec3 GetScale() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowNow(std::function<void()> onComplete);
    void Finish(engine::Tween::Handle handle, float delay, engine::Ease ease, std::function<void()> done);
};

#pragma once
// What the popup screens share, whatever kind of component each is (a plain one, an updater, a scene singleton):
// their plane tweener slides them in with its object woken, and out again; a screen made per opening from its
// prefab closes only once, and its object goes when the tween has taken it out.
#include <string>

#include "Scripts/PiggyBank/OfferScreenParts.h"
#include "ZorvLib/Lib/Tween/PlaneTweener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

template <class Base>
class PopupScreen : public Base {
public:
    /// The screen is on its way out.
    bool IsClosing() const { return closing_; }

protected:
    /// Makes `prefab` under `parent`, placed at the parent's origin, and wakes it; its `Screen` component, null when
    /// the prefab cannot be made.
    template <class Screen>
    static Screen* MakeFromPrefab(const std::string& prefab, engine::Transform* parent) {
        engine::GameObject* made = engine::Resources::Instantiate(prefab, parent);
        if (made == nullptr) return nullptr;
        OfferScreenParts::ResetPlacement(made);
        made->SetActive(true);
        return made->GetComponent<Screen>();
    }

    /// Wakes the tween's object and slides it in; nothing without a tween.
    static void SlideIn(PlaneTweener* tween) {
        if (tween == nullptr) return;
        tween->gameObject()->SetActive(true);
        tween->Show();
    }
    /// Slides the tween's object out; it sleeps at the end and the screen stays for its next showing.
    static void SlideOut(PlaneTweener* tween) {
        if (tween != nullptr) tween->Close(nullptr);
    }

    /// Closes this screen once: the tween takes it out, then its object is destroyed (at once without a tween).
    /// False when it was closing already.
    bool CloseOnce(PlaneTweener* tween) {
        if (closing_) return false;
        closing_ = true;
        engine::Ref<engine::GameObject> self(this->gameObject());
        auto destroy = [self] {
            if (self) engine::Object::Destroy(self.get());
        };
        if (tween != nullptr) {
            tween->Close(destroy);
        } else {
            destroy();
        }
        return true;
    }

private:
    bool closing_ = false;
};

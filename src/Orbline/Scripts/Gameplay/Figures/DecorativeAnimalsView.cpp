/*
 * Draws two decorative animals, one flying and one walking, from the state that flyer_ and walker_
 * keep. OnEnable builds the two skeleton views once and starts both animals; Update then steps
 * them, copies their state to the views through SyncFlyer and SyncWalker, and sleeps until one of
 * them is due to change. Attach ties them to a level, whose end is passed on to both as GameOver.
 */
#include "Orbline/Scripts/Gameplay/Figures/DecorativeAnimalsView.h"

#include <algorithm>
#include <cmath>

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "ZorvLib/Core/ZorvSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

const std::vector<Animals>& AllAnimals() {
    static const std::vector<Animals> all{Animals::AniObsolete1, Animals::AniObsolete2, Animals::AniObsolete3,
                                          Animals::AniObsolete4, Animals::AniBlackBird, Animals::AniBlueBird,
                                          Animals::AniGreyBird,  Animals::AniWhiteBird, Animals::AniObsolete5};
    return all;
}

// Read only in OnEnable, so a changed setting counts from the next enable.
bool AnimalsAllowed() {
    if (!Zorv::ZorvSetting::HasUserSetting()) return true;  // the record's default
    return Zorv::ZorvSetting::Instance()->userSetting()->animalOn;
}

}  // namespace

void DecorativeAnimalsView::Attach(GameplayControllerComponent* level, engine::Transform* cameraRig) {
    if (cameraRig != nullptr) transform()->SetParent(cameraRig, false);
    level_ = level;
    // Without a level the view still hangs under the camera rig, but nothing tells the animals
    // that play has ended.
    if (level == nullptr) return;
    engine::Ref<DecorativeAnimalsView> self = this;
    level->onEvent.Add(this, [self](const GameplayEvent& e) {
        if (!self || e.kind != GameplayEventKind::LevelEnded) return;
        self->flyer_.GameOver();
        self->walker_.GameOver();
    });
}

engine::SkeletonAnimation* DecorativeAnimalsView::MakeView(const std::string& name, engine::Transform* parent,
                                                           float scale, int order) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalScale({scale, scale, 1.0f});
    auto* view = go->AddComponent<engine::SkeletonAnimation>();
    view->SetSortingOrder(order);
    // Starts hidden; the sync methods show it once its animal is active.
    go->SetActive(false);
    return view;
}

void DecorativeAnimalsView::Dress(engine::SkeletonAnimation& view, Animals& dressedAs, Animals animal,
                                  std::string_view animation) {
    // Runs every frame: the rig's name is built only when the animal changes, and a missing rig is tried once.
    if (dressedAs != animal) {
        // Noted before the rig is asked for, so that a failed load is not repeated on the next
        // frame.
        dressedAs = animal;
        view.SetRig("Animals/" + Zorv::ZorvEnum::ToText(animal));
    }
    if (view.AnimationName() == animation) return;
    const std::string name(animation);
    // A rig without this animation keeps what it was playing.
    if (view.HasAnimation(name)) view.SetAnimation(0, name, true);
}

void DecorativeAnimalsView::OnEnable() {
    skipped_.Forget();  // an enable ends a sleep: nothing was skipped while off
    if (!flyerView_) flyerView_ = MakeView("FlyingAnimal", transform(), FLYER_SCALE, ORDER_FLYER);
    if (!walkerView_) walkerView_ = MakeView("WalkingAnimal", transform(), WALKER_SCALE, ORDER_WALKER);
    const bool allowed = AnimalsAllowed();
    const int level = GlobalData::GetCurrentLevel();
    flyer_.myAnimals = AllAnimals();
    walker_.myAnimals = AllAnimals();
    flyer_.OnEnable(allowed, level);
    walker_.OnEnable(allowed, level);
    // Sets visibility, look and place at once instead of leaving them to the first Update.
    SyncFlyer();
    SyncWalker();
}

BoardVec2 DecorativeAnimalsView::FlyerAt(float progress) const {
    // Two legs, in to the rest point and out again, each bowed upwards.
    const bool in = progress < 0.5f;
    // At progress 0.25 the flyer is halfway along the first leg (t = 0.5) and raised by the full
    // FLY_ARC. At 0.5 the second leg begins with t = 0 and no bow, exactly at flyRest, so the two
    // legs join without a jump.
    const BoardVec2 a = in ? flyFrom : flyRest;
    const BoardVec2 b = in ? flyRest : flyTo;
    const float t = in ? progress * 2.0f : (progress - 0.5f) * 2.0f;
    const float bow = FLY_ARC * std::sin(t * 3.14159265f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + bow};
}

void DecorativeAnimalsView::SyncFlyer() {
    if (!flyerView_) return;
    engine::GameObject* go = flyerView_->gameObject();
    // A hidden flyer is neither dressed nor moved; it is brought up to date in the frame it shows
    // again.
    if (!flyer_.active()) {
        if (go->activeSelf()) go->SetActive(false);
        return;
    }
    if (!go->activeSelf()) go->SetActive(true);
    Dress(*flyerView_, flyerDressedAs_, flyer_.bird(), flyer_.animation());
    const BoardVec2 p = FlyerAt(flyer_.progress());
    go->transform()->SetLocalPosition(engine::Vec2{p.x, p.y});
    // The figures face right, the way the flyer always crosses.
    flyerView_->SetFlipX(false);
}

void DecorativeAnimalsView::SyncWalker() {
    if (!walkerView_) return;
    engine::GameObject* go = walkerView_->gameObject();
    // An active walker can still have its figure hidden, so both conditions must hold.
    const bool shown = walker_.active() && walker_.moverShown();
    if (go->activeSelf() != shown) go->SetActive(shown);
    if (!shown) return;
    Dress(*walkerView_, walkerDressedAs_, walker_.animal(), walker_.show() ? "Walk" : "Idle");
    // Position runs from 0 at walkLeft to 1 at walkRight; 0.5 is midway between them.
    const float x = walkLeft + (walkRight - walkLeft) * walker_.position();
    go->transform()->SetLocalPosition(engine::Vec2{x, walkY});
    // A straight walk goes left to right, the way the figures face; the other is walked turned round.
    walkerView_->SetFlipX(!walker_.straight());
}

void DecorativeAnimalsView::Update() {
    const float dt = engine::Time::deltaTime();
    // Time slept through goes to both animals before this frame's own dt, so they end up where
    // they would be without the sleep. The syncs come after both steps and draw only the final
    // state.
    skipped_.CatchUp(engine::Time::timeAsDouble(), dt, [this](float d) {
        flyer_.Step(d);
        walker_.Step(d);
    });
    flyer_.Step(dt);
    walker_.Step(dt);
    skipped_.Stepped(dt, engine::Time::timeAsDouble());
    SyncFlyer();
    SyncWalker();
    SleepUntilDue();
}

void DecorativeAnimalsView::SleepUntilDue() {
    // Only a resting or waiting animal lets the view sleep: one on its way moves every frame.
    if (const auto wake = skipped_.SleepUntilChange(std::min(flyer_.UntilChange(), walker_.UntilChange()))) {
        SleepUpdate(*wake);
    }
}

void DecorativeAnimalsView::OnDestroy() {
    // The handler was added with this object as its key, and the same key removes it; level_ is
    // null when no level was attached.
    if (level_) level_->onEvent.Remove(this);
}

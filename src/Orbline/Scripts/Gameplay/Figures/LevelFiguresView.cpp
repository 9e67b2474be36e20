/*
 * Shows the state of LevelFigures on engine objects and lets the level's events and the board's
 * released birds change that state. Attach only hooks things up; the figures are bound later, by
 * whichever comes first of a frame, an event, a released bird or the death hook, once the level
 * has its rules. Each awake frame steps the figures, then copies positions, poses and sounds to
 * the views, then may go to sleep. Whatever changes the figures in between must call EndRest
 * first, so that time slept through is counted before the change.
 */
#include "Orbline/Scripts/Gameplay/Figures/LevelFiguresView.h"

#include "Orbline/Scripts/Gameplay/GlobalData.h"
#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Orbline/Scripts/Gameplay/Scene/BoardView.h"
#include "Orbline/Scripts/Gameplay/Scene/GameplayControllerComponent.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <cmath>

namespace {

// A name not listed here gives null, which PlayOnce passes over in silence.
engine::AudioClipPtr ClipOf(const std::string& name) {
    if (!BaseManager::HasInstance()) return nullptr;
    BaseManager& s = *BaseManager::Instance();
    if (name == "birdFree") return s.birdFree;
    if (name == "birdReached") return s.birdReached;
    if (name == "dragonEnter") return s.dragonEnter;
    if (name == "dragonHit") return s.dragonHit;
    if (name == "dragonDie") return s.dragonDie;
    if (name == "witchLaugh") return s.sfxWitchLaughing;
    return nullptr;
}

void PlayOnce(const std::string& name, float volume) {
    engine::AudioClipPtr clip = ClipOf(name);
    if (clip && BaseManager::HasInstance() && BaseManager::Instance()->CanPlaySound())
        BaseManager::Instance()->CreatePlayAudioObject(clip, volume);
}

}  // namespace

void LevelFiguresView::Attach(GameplayControllerComponent* level, BoardView* board, engine::Transform* characterAnchor,
                              engine::Transform* cameraRig) {
    level_ = level;
    characterAnchor_ = characterAnchor;
    cameraRig_ = cameraRig;
    if (characterAnchor != nullptr) {
        // Kept as the fixed base for SyncCharacter, which adds the figure's offset to it each
        // time; adding to the anchor's current position would pile the offsets up.
        characterBase_ = characterAnchor->localPosition();
        if (auto* skeleton = characterAnchor->gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
            character_.skeleton = skeleton;
            character_.object = skeleton->gameObject();
        }
    }
    // The look is drawn now, before the board shows its first bubbles, so that the trapped birds wear it.
    look_ = LevelCharacterManager::ChooseBabyBird(GlobalData::GetCurrentLevel());
    if (board != nullptr) {
        board->birdLook = Zorv::ZorvEnum::ToText(look_);
        // The board keeps this callback when the view is destroyed, so the Ref is tested before
        // use.
        engine::Ref<LevelFiguresView> self = this;
        board->birdReleased = [self](engine::Vec2 position, bool) {
            if (self) self->ReleaseBird(position);
        };
    }
    if (level == nullptr) return;
    engine::Ref<LevelFiguresView> self = this;
    level->dragonDeath = [self] {
        if (!self || !self->level_ || self->level_->rules() == nullptr) return;
        // The final bird may be counted before the figures' first frame: they bind now rather than not at all.
        self->BindIfReady();
        self->EndRest();
        // Without a dragon to die the death cannot wait for it.
        if (!self->figures_.AskDragonDeath()) self->level_->rules()->SetBossDeathAnimationStart();
    };
    // The view itself is the key under which OnDestroy removes this listener.
    level->onEvent.Add(this, [self](const GameplayEvent& e) {
        if (!self) return;
        self->BindIfReady();
        if (!self->bound_) return;
        // Rested time is stepped before the event is consumed. After a rest of 0.5 s, an animation
        // started by the event would otherwise begin half a second in.
        self->EndRest();
        self->figures_.Consume(e);
    });
}

void LevelFiguresView::BindIfReady() {
    // Binding happens once, and not before the level has its rules; until then callers have to
    // check bound_.
    if (bound_ || !level_ || level_->rules() == nullptr) return;
    bound_ = true;
    DragonPlacement placement = dragonPlacement;
    figures_.Bind(*level_->rules(), placement, birdPlacement, look_);
    CharacterItem* character = figures_.manager().selectedCharacter();
    if (character != nullptr) {
        character->moveMe = true;
        character->startPosition = characterWalkFrom;
        // Positions are relative to the anchor: with the default setting the character starts 1.4
        // units to the right and walks to 0, its own place.
        character->endPosition = {};
        if (character_.skeleton) {
            character_.skeleton->SetRig("Players/" + Zorv::ZorvEnum::ToText(character->me));
            // Hidden until SyncCharacter finds the figure visible, so it does not stand at its
            // place before walking in.
            character_.object->SetActive(false);
        }
    }
}

BoardVec2 LevelFiguresView::RigOffset() const {
    if (!cameraRig_) return {};
    const engine::Vec3 p = cameraRig_->position();
    return {0.0f, p.y};
}

void LevelFiguresView::ReleaseBird(engine::Vec2 position) {
    BindIfReady();
    EndRest();
    if (!bound_) return;
    // Landing places and exits are on the screen, which moves with the camera.
    const BoardVec2 offset = RigOffset();
    BabyBirdController* bird = figures_.SpawnBabyBirdAt({position.x, position.y}, offset);
    if (bird == nullptr) return;
    // The areas are shifted by the camera's height at the moment of release: with the rig at y =
    // 3, an area from 1 to 2 becomes 4 to 5. The bird keeps these values if the camera moves
    // later.
    for (auto& area : bird->landingAreas) {
        area.bottom += offset.y;
        area.top += offset.y;
    }
    for (BoardVec2& p : bird->flyAwayBirdScreenOutPoint) p = p + offset;
    FigureView view;
    engine::GameObject* go = engine::GameObject::Create("FreedBird");
    go->transform()->SetPosition(engine::Vec2{position.x, position.y});
    go->transform()->SetLocalScale({BIRD_SCALE, BIRD_SCALE, 1.0f});
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->SetSortingOrder(ORDER_BIRD);
    // A rig that cannot be set leaves the bird without its flying animation, but the view is still
    // added below, because SyncBirds pairs birds and views by index.
    if (skeleton->SetRig("BabyBirds/" + Zorv::ZorvEnum::ToText(bird->look))) skeleton->SetAnimation(0, "Flying", true);
    view.object = go;
    view.skeleton = skeleton;
    birds_.push_back(view);
}

engine::SkeletonAnimation* LevelFiguresView::BirdView(size_t index) const {
    return index < birds_.size() ? birds_[index].skeleton.get() : nullptr;
}

// The figure's pose list serves as a log and its length tells whether something is new. Only the
// last pose is played: with 2 seen and 5 in the list, the fifth starts and the third and fourth
// are passed over. The count is taken before the name is checked, so a pose the rig lacks is not
// tried again every frame.
void LevelFiguresView::Apply(FigureView& view, const std::vector<FigurePose>& poses) {
    if (!view.skeleton || poses.size() == view.posesSeen) return;
    view.posesSeen = poses.size();
    const FigurePose& pose = poses.back();
    if (pose.name.empty() || !view.skeleton->HasAnimation(pose.name)) return;
    view.skeleton->SetAnimation(0, pose.name, pose.loop);
    view.skeleton->SetTimeScale(pose.timeScale);
}

void LevelFiguresView::OnEnable() { skipped_.Forget(); }

void LevelFiguresView::Update() {
    BindIfReady();
    if (!bound_) return;
    const float dt = engine::Time::deltaTime();
    // No bird was about while the view rested: game time alone moved the figures' clocks.
    skipped_.CatchUp(engine::Time::timeAsDouble(), dt, [this](float d) { figures_.Step(d, d); });
    StepAwake(dt);
    RestUntilDue();
}

void LevelFiguresView::EndRest() {
    // An awake view has nothing to make up, so callers may call this freely.
    if (!updateSleeping()) return;
    const float dt = engine::Time::deltaTime();
    skipped_.CatchUp(engine::Time::timeAsDouble(), dt, [this](float d) { figures_.Step(d, d); });
    // A next update later than this frame means that Update will not step the present frame, so it
    // is done here. If Update is still to come in this frame, stepping here as well would count dt
    // twice.
    if (engine::World::NextUpdateFrameFor(this) > engine::World::Frame()) {
        // This frame's step came before whatever wakes the view now, as it did awake.
        StepAwake(dt);
    }
    WakeUpdate();
}

void LevelFiguresView::StepAwake(float dt) {
    // Birds get unscaled time as their real time, so their idle waits run on when game time is
    // slowed or stopped.
    figures_.Step(dt, engine::Time::unscaledDeltaTime());
    skipped_.Stepped(dt, engine::Time::timeAsDouble());
    SyncCharacter();
    SyncDragon();
    SyncBirds();
}

void LevelFiguresView::RestUntilDue() {
    // Must follow the step, since UntilChange is read from the state the figures have just
    // reached.
    if (const auto wake = skipped_.SleepUntilChange(figures_.UntilChange())) SleepUpdate(*wake);
}

void LevelFiguresView::SyncCharacter() {
    const CharacterItem* c = figures_.manager().selectedCharacter();
    if (c == nullptr || !character_.object) return;
    if (character_.object->activeSelf() != c->visible()) character_.object->SetActive(c->visible());
    if (characterAnchor_) {
        const BoardVec2 p = c->position();
        characterAnchor_->SetLocalPosition(engine::Vec3{characterBase_.x + p.x, characterBase_.y + p.y, characterBase_.z});
    }
    Apply(character_, c->poses());
}

void LevelFiguresView::SyncDragon() {
    const DragonItem* d = figures_.manager().selectedDragon();
    // dragonShown_ starts at -1 and picks count from 0, so the first sync comes through here even
    // when the level has no dragon.
    if (figures_.manager().dragonPicks() != dragonShown_) {
        // A new dragon (the witch's second attack): a new body.
        if (dragon_.object) engine::Object::Destroy(dragon_.object.get());
        // Clears the counts of seen poses and sounds too; with the old dragon's counts, the new
        // one's first sounds would be taken as played.
        dragon_ = {};
        dragonShown_ = figures_.manager().dragonPicks();
        if (d != nullptr) {
            engine::GameObject* go = engine::GameObject::Create("Dragon", cameraRig_ ? cameraRig_.get() : nullptr);
            go->transform()->SetLocalScale({DRAGON_SCALE, DRAGON_SCALE, 1.0f});
            auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
            skeleton->SetSortingOrder(ORDER_DRAGON);
            skeleton->SetRig("Dragons/" + Zorv::ZorvEnum::ToText(d->me));
            dragon_.object = go;
            dragon_.skeleton = skeleton;
        }
    }
    if (d == nullptr || !dragon_.object) return;
    if (dragon_.object->activeSelf() != d->visible()) dragon_.object->SetActive(d->visible());
    // A local position, as the body hangs under the camera rig when there is one; freed birds are
    // placed in world space instead.
    dragon_.object->transform()->SetLocalPosition(engine::Vec2{d->position().x, d->position().y});
    Apply(dragon_, d->poses());
    // Unlike poses, every sound added since the last sync is played, the hit a little quieter.
    for (; dragon_.soundsSeen < d->sounds().size(); ++dragon_.soundsSeen) {
        const std::string& clip = d->sounds()[dragon_.soundsSeen];
        PlayOnce(clip, clip == "dragonHit" ? 0.8f : 1.0f);
    }
}

void LevelFiguresView::SyncBirds() {
    const auto& birds = figures_.manager().birds();
    for (size_t i = 0; i < birds.size() && i < birds_.size(); ++i) {
        const BabyBirdController& bird = *birds[i];
        FigureView& view = birds_[i];
        if (!view.object) continue;
        if (bird.destroyed()) {
            engine::Object::Destroy(view.object.get());
            // The emptied entry stays in the list. Erasing it would shift the later views, and
            // each of those birds would then move its neighbour's body.
            view = {};
            continue;
        }
        view.object->transform()->SetPosition(engine::Vec2{bird.position().x, bird.position().y});
        // The figure turns by rotation and the skeleton by mirroring: 180 degrees flips it, 0 does
        // not.
        if (view.skeleton) view.skeleton->SetFlipX(bird.rotationY() > 90.0f);
        Apply(view, bird.poses());
        for (; view.soundsSeen < bird.sounds().size(); ++view.soundsSeen) {
            const BabyBirdController::Sound& s = bird.sounds()[view.soundsSeen];
            // Looping sounds are not played here but still count as seen.
            if (!s.loop && !s.clip.empty()) PlayOnce(s.clip, 1.0f);
        }
    }
}

void LevelFiguresView::OnDestroy() {
    if (level_) {
        level_->onEvent.Remove(this);
        level_->dragonDeath = nullptr;
    }
}

/*
 * Runs a reward icon through a chain of tweens bound to its own object. Show plans the fade-in,
 * the move and the fade-out together, and Arrive hands over the award when the move ends. The
 * endless mode goes step by step instead: SetupItemEndless stores the award in toAward, and
 * MoveItemToDestinationEndless takes it out at the end of the rise. Callbacks hold a Ref and check
 * it, since the item may be gone when they run.
 */
#include "Scripts/MoveMe.h"

#include <charconv>
#include <utility>

#include "ZorvLib/Lib/UI/Particles/SelfDestroy.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

void MoveMe::Awake() {
    if (!cg) cg = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!audioSource) audioSource = gameObject()->GetComponent<ZorvAudioSource>();
}

void MoveMe::OnEnable() {
    if (autoShow) Show(0, nullptr);
}

void MoveMe::OnDisable() { engine::Tween::CancelAll(gameObject()); }

std::string MoveMe::CountText(const std::string& objectName, const std::string& count) {
    if (objectName != INFINITE_LIFE_NAME) return count;
    int minutes = 0;
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), minutes);
    // Text that is not a whole number from start to end, such as "5x" or an empty one, is returned
    // unchanged.
    if (error != std::errc{} || end != count.data() + count.size()) return count;
    // Whole hours drop the rest: "90" gives "1h", while "45" gives "45m".
    return minutes >= 60 ? std::to_string(minutes / 60) + "h" : std::to_string(minutes) + "m";
}

void MoveMe::SetCounter(const std::string& text) {
    if (counter) counter->SetText(CountText(gameObject()->name(), text));
}

void MoveMe::Show(int count, std::function<void()> award) {
    engine::GameObject* go = gameObject();
    go->SetActive(true);
    SetCounter(std::to_string(count));
    if (cg) {
        cg->SetAlpha(0.0f);
        engine::Tween::Alpha(cg.get(), 1.0f, showTime);
    }
    // With the defaults the first Show makes this 0.5 s, so the move starts just as the fade-in
    // ends.
    delay += showTime;
    engine::Ref<MoveMe> self = this;
    // The destination is read when the move begins: its panel may still be sliding in now.
    engine::Tween::DelayedCall(go, delay, [self, award = std::move(award)]() mutable {
        // An item without a destination does not move and its award does not run; the removal
        // planned below still happens.
        if (!self || !self->destination) return;
        engine::Tween::Move(self->gameObject(), self->destination->position(), self->travelTime)
            .Ease(self->moveType)
            .OnComplete([self, award = std::move(award)]() mutable {
                if (self) self->Arrive(std::move(award));
            });
    });
    if (cg) {
        // With the defaults the move lasts from 0.5 to 1.5 s and the fade-out from 1.25 to 1.65 s,
        // so the item outlives its landing by 0.15 s.
        engine::Tween::Alpha(cg.get(), 0.0f, FADE_OUT_SHARE * travelTime)
            .Delay(delay + FADE_OUT_START * travelTime)
            .OnComplete([self] {
                if (self) engine::Object::Destroy(self->gameObject());
            });
    } else {
        // Without a canvas group nothing can fade, so the item is removed at the moment the fade
        // would have ended.
        engine::Object::Destroy(go, delay + (FADE_OUT_START + FADE_OUT_SHARE) * travelTime);
    }
}

void MoveMe::Arrive(std::function<void()> award) {
    if (award) award();
    if (audioSource) audioSource->Play();
    SpawnBurst();
}

void MoveMe::SpawnBurst() {
    if (toSpawn.empty()) return;
    // The burst goes under the item's parent, not the item, because the item is destroyed soon
    // after and would take the burst with it.
    engine::Transform* parent = transform()->parent();
    engine::GameObject* burst = engine::Resources::Instantiate(toSpawn, parent);
    if (burst == nullptr) return;
    burst->transform()->SetPosition(transform()->position());
    burst->transform()->SetLocalRotation(0.0f);
    burst->AddComponent<Zorv::SelfDestroy>()->Initialize(SPAWN_LIFE, Zorv::SelfDestroy::KillType::DESTROY);
}

void MoveMe::ShowEndless(const std::string& countStr, std::function<void()> award, bool unscaledTime) {
    engine::Ref<MoveMe> self = this;
    SetupItemEndless(countStr, std::move(award), unscaledTime, [self, unscaledTime] {
        if (self) self->MoveItemToDestinationEndless(unscaledTime);
    });
}

void MoveMe::SetupItemEndless(const std::string& countStr, std::function<void()> award, bool unscaledTime,
                              std::function<void()> then) {
    gameObject()->SetActive(true);
    toAward = std::move(award);
    SetCounter(countStr);
    if (!cg) {
        // With nothing to fade in, the next step starts at once.
        if (then) then();
        return;
    }
    cg->SetAlpha(0.0f);
    engine::Tween::Alpha(cg.get(), 1.0f, ENDLESS_FADE_IN).Unscaled(unscaledTime).OnComplete(std::move(then));
}

void MoveMe::MoveItemToDestinationEndless(bool unscaledTime) {
    engine::GameObject* go = gameObject();
    engine::Tween::Scale(go, {maxSize, maxSize, maxSize}, ENDLESS_GROW).Unscaled(unscaledTime);
    engine::Ref<MoveMe> self = this;
    // Waits 0.325 s: the growth of 0.3 s and the short pause.
    engine::Tween::DelayedCall(
        go, ENDLESS_GROW + ENDLESS_PAUSE,
        [self, unscaledTime] {
            if (!self) return;
            engine::GameObject* item = self->gameObject();
            engine::Tween::Scale(item, {self->minSize, self->minSize, self->minSize}, self->travelTime)
                .Unscaled(unscaledTime);
            // The rise starts from where the item is after the pause, not from where it was set
            // up.
            engine::Vec3 to = item->transform()->position();
            to.y += ENDLESS_RISE;
            engine::Tween::Move(item, to, self->travelTime)
                .Ease(engine::Ease::QuadOut)
                .Unscaled(unscaledTime)
                .OnComplete([self] {
                    if (!self) return;
                    // Moved out and cleared before the call, so the stored award cannot run a
                    // second time.
                    std::function<void()> award = std::move(self->toAward);
                    self->toAward = nullptr;
                    if (award) award();
                    self->SpawnBurst();
                    engine::Object::Destroy(self->gameObject());
                });
        },
        unscaledTime);
}

#include "Scenes/GameSceneWarmUp.h"

#include <optional>
#include <string_view>

#include "Orbline/Scripts/Gameplay/Scene/BaseManager.h"
#include "Scripts/Art/FigureNames.h"
#include "Scripts/Theme/Animals.h"
#include "Scripts/Theme/BabyBirdTheme.h"
#include "Scripts/Theme/CharacterTheme.h"
#include "Scripts/Theme/DragonTheme.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvEnum.h"
#include "engine/components/AudioSource.h"
#include "engine/components/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace {

constexpr std::string_view CLIP_JOB = "clip:";
constexpr std::string_view RIG_JOB = "rig:";

template <class E>
bool Unlocked(std::string_view look) {
    const std::optional<E> value = Zorv::ZorvEnum::Parse<E>(look, false);
    return value.has_value() && UnlockManager::Instance()->IsUnlocked(*value);
}

// Only the figures a level of this player can show: the theme screens' copies and locked looks are left alone.
bool LevelMayShow(std::string_view figure) {
    if (!UnlockManager::HasInstance()) return false;
    const size_t slash = figure.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view folder = figure.substr(0, slash);
    const std::string_view look = figure.substr(slash + 1);
    if (folder == "Players") return Unlocked<CharacterTheme>(look);
    if (folder == "BabyBirds") return Unlocked<BabyBirdTheme>(look);
    if (folder == "Dragons") return Unlocked<DragonTheme>(look);
    if (folder == "Animals") return Unlocked<Animals>(look);
    return false;
}

}  // namespace

std::vector<std::string> GameSceneWarmUp::Jobs() {
    std::vector<std::string> jobs;
    // A level started before decodes them itself: the catalogue is cached for the rest of the run then.
    if (!BaseManager::HasInstance()) {
        for (const std::string& path : BaseManager::CataloguePaths()) jobs.push_back(std::string(CLIP_JOB) + path);
    }
    for (const FigureNames::Figure& figure : FigureNames::All()) {
        if (LevelMayShow(figure.name)) jobs.push_back(std::string(RIG_JOB) + std::string(figure.name));
    }
    return jobs;
}

void GameSceneWarmUp::Update() {
    if (++frames_ <= QUIET_FRAMES) return;
    if (!started_) {
        started_ = true;
        jobs_ = Jobs();
    }
    if (next_ < jobs_.size()) Run(jobs_[next_++]);
    // Nothing more to do: the world stops calling an idle component.
    if (next_ >= jobs_.size()) SetEnabled(false);
}

void GameSceneWarmUp::Run(const std::string& job) {
    const std::string_view text = job;
    if (text.starts_with(CLIP_JOB)) {
        engine::AudioSource::LoadClip(text.substr(CLIP_JOB.size()));
        return;
    }
    if (!text.starts_with(RIG_JOB)) return;
    if (!reader_) {
        // Reading a rig through a figure that is never shown fills the same cache the level's figures read from.
        engine::GameObject* go = engine::GameObject::Create("RigReader", transform());
        go->SetActive(false);
        reader_ = go->AddComponent<engine::SkeletonAnimation>();
    }
    reader_->SetRig(text.substr(RIG_JOB.size()));
}

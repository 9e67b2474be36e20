/*
 * Picks what a treasure box shows from its record and the highest unlocked level: the locked loop,
 * the unlocked loop or a one-time opening. Initialize copies the record and calls Refresh, which
 * makes that choice and starts the opening as two parallel timelines, a step sequence that changes
 * the clips and a delayed call that pays the gems. RegisterPrefab builds the box in code and hands
 * its clips to AddClip. PlayAnim finds them by the names in the record, so clip names and record
 * names must agree.
 */
#include "Scripts/Map/MapAchievementBox.h"

#include "Orbline/Scripts/SceneScript/Map/LevelSelectController.h"
#include "Scripts/GiftManager.h"
#include "Scripts/Map/ZorvMapAchievementManager.h"
#include "Scripts/UnlockManager.h"
#include "ZorvLib/Core/ZorvLog.h"
#include "ZorvLib/Core/ZorvRandom.h"
#include "engine/anim/AnimationClip.h"
#include "engine/components/SimpleAnimation.h"
#include "engine/components/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"

namespace {
constexpr float OPENING_WAIT = 1.0f;
// The box is drawn at this scale (its picture is 160 design pixels wide).
constexpr float BOX_SCALE = 0.72f;
constexpr const char* LAYER = "Default";
constexpr int ORDER = 4;
}  // namespace

void MapAchievementBox::Initialize(int level) {
    const ZorvMapAchievement* record = ZorvMapAchievementManager::Instance()->GetAchievement(level);
    // The box keeps its own copy of the record. A level without one leaves it empty, and Refresh
    // and GiveReward then return at once.
    myAchievement = record != nullptr ? std::optional<ZorvMapAchievement>(*record) : std::nullopt;
    Refresh();
}

// When this runs before Initialize there is no record yet and Refresh changes nothing.
void MapAchievementBox::OnEnable() { Refresh(); }

void MapAchievementBox::Refresh() {
    if (!myAchievement) return;
    // Without an UnlockManager the highest unlocked level counts as 1, so a box on level 1 or
    // above shows as locked.
    int max = UnlockManager::HasInstance() ? UnlockManager::Instance()->MaxLevelUnlocked() : 1;
    const int level = myAchievement->Level;
    // A box on level 10 stays locked while the highest unlocked level is 10 and counts as passed
    // from 11 on.
    if (level < max) {
        // The visit right after the box level was won, and no later level has been unlocked since.
        if (!isOpening && max == level + 1 && LevelSelectController::NewUnlockedLevel == level + 1) {
            // Set before the timers start, so a later Refresh skips this branch and the opening is
            // neither restarted nor paid a second time.
            isOpening = true;
            // The callback runs 4 s later, when the box may be gone, so it holds a reference and
            // tests it instead of using the bare pointer.
            engine::Ref<MapAchievementBox> self(this);
            engine::Tween::DelayedCall(gameObject(), OPENING_TIME, [self] {
                if (self) self->GiveReward();
            });
            // Counted from here, the opening clip plays at 1 s, the unlocked loop at 2 s and the
            // reward comes at 4 s.
            StartSteps(waitForOpeningBox());
            return;
        }
        PlayAnim(myAchievement->UnlockedAnim, true);
    } else {
        PlayAnim(myAchievement->LockedAnim, true);
    }
}

engine::Steps MapAchievementBox::waitForOpeningBox() {
    co_await engine::Seconds{OPENING_WAIT};
    if (myAchievement) PlayAnim(myAchievement->OpeningAnim, false);
    // The opening clip built in RegisterPrefab has its last key at 0.8 s, so it is through before
    // the loop replaces it.
    co_await engine::Seconds{OPENING_WAIT};
    if (myAchievement) PlayAnim(myAchievement->UnlockedAnim, true);
}

void MapAchievementBox::AddClip(std::shared_ptr<engine::AnimationClip> clip) {
    if (!clip) return;
    if (skeletonAnimation) skeletonAnimation->AddClip(clip);
    // A clip with a known name replaces the earlier one. The name is read as the key before the
    // assignment empties the pointer.
    clips[clip->name] = std::move(clip);
}

void MapAchievementBox::PlayAnim(const std::string& name, bool loop) {
    if (!skeletonAnimation) return;
    auto it = clips.find(name);
    // An unknown name leaves the current animation as it is.
    if (it == clips.end()) return;
    // Looping is a property of the clip, so a different wish needs a changed clip. The change is
    // made on a copy, because others may share the original, and the copy is stored so that the
    // next call with the same flag finds it ready.
    if (it->second->loop != loop) {
        auto copy = std::make_shared<engine::AnimationClip>(*it->second);
        copy->loop = loop;
        it->second = copy;
        skeletonAnimation->AddClip(copy);
    }
    skeletonAnimation->Play(name);
}

// Each call pays again; the isOpening test in Refresh is what limits the opening to one payment.
void MapAchievementBox::GiveReward() {
    if (!myAchievement) return;
    const auto& gems = myAchievement->RewardGems;
    // The record must hold at least three amounts, since the first three are read without a size
    // check.
    const int amount = Zorv::ZorvRandom::pickRandom(gems[0], gems[1], gems[2]);
    paidGems += amount;
    ZorvLog::Info("MapAchievementBox: level " + std::to_string(myAchievement->Level) + " pays " +
                  std::to_string(amount) + " gems");
    // The box stands in the world; the gift screen flies in screen points.
    std::optional<engine::Vec3> from;
    // Without a main camera the start point stays empty and the gift is still given.
    if (engine::Camera* camera = engine::Camera::main()) from = camera->WorldToScreenPoint(transform()->position());
    GiftManager::Instance()->GiveGift(GiftManager::GiftReward(GiftManager::GiftType::GEMS, amount),
                                      ReasonLabel::AchievementBoxGift, from);
}

void MapAchievementBox::RegisterPrefab() {
    engine::Resources::RegisterPrefab(PREFAB_NAME, [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("MapAchievementBox", parent);
        // The picture is a child that carries the clip player, so the clips turn, scale and shift
        // the picture while the root, whose position GiveReward uses, stays put.
        engine::GameObject* picture = engine::GameObject::Create("Box", root->transform());
        picture->transform()->SetLocalScale({BOX_SCALE, BOX_SCALE, 1.0f});
        auto* image = picture->AddComponent<engine::SpriteRenderer>();
        image->SetSprite("Map/TreasureBox/Locked");
        image->SetSortingLayerName(LAYER);
        image->SetSortingOrder(ORDER);
        auto* player = picture->AddComponent<engine::SimpleAnimation>();
        auto* box = root->AddComponent<MapAchievementBox>();
        // Must come before the AddClip calls below, which pass a clip to the player only when one
        // is set.
        box->skeletonAnimation = player;

        using engine::AnimProperty;
        using engine::Curve;
        using engine::CurveMode;
        // Closed: a small wobble now and then, as if something inside wanted out.
        auto locked = std::make_shared<engine::AnimationClip>();
        locked->name = "Locked";
        locked->loop = true;
        locked->Sprites("", {{0.0f, "Map/TreasureBox/Locked"}});
        // Still for 2 s, then a fading swing for half a second, then still until 3 s. The curve
        // starts and ends at 0, so the loop joins without a jump.
        locked->Track("", AnimProperty::RotationZ,
                      Curve::FromPoints({{0.0f, 0.0f}, {2.0f, 0.0f}, {2.1f, 6.0f}, {2.2f, -6.0f}, {2.3f, 4.0f},
                                         {2.4f, -3.0f}, {2.5f, 0.0f}, {3.0f, 0.0f}},
                                        CurveMode::Smooth));
        // Opening: the lid springs up and the box pops.
        auto opening = std::make_shared<engine::AnimationClip>();
        opening->name = "Opening";
        opening->Sprites("", {{0.0f, "Map/TreasureBox/Unlocked"}, {0.35f, "Map/TreasureBox/Opening"},
                              {0.7f, "Map/TreasureBox/Open"}});
        // The scale keys are absolute, so each is multiplied by the box scale. At 0.45 s the width
        // is 0.72 * 1.2 = 0.864 and the height 0.72 * 0.85 = 0.612; both are back at 0.72 by 0.8
        // s.
        const float s = BOX_SCALE;
        opening->Track("", AnimProperty::ScaleX,
                       Curve::FromPoints({{0.0f, s}, {0.3f, s * 0.9f}, {0.45f, s * 1.2f}, {0.8f, s}},
                                         CurveMode::Smooth));
        opening->Track("", AnimProperty::ScaleY,
                       Curve::FromPoints({{0.0f, s}, {0.3f, s * 1.1f}, {0.45f, s * 0.85f}, {0.8f, s}},
                                         CurveMode::Smooth));
        // Open: the treasure glints with a slow bob.
        auto open = std::make_shared<engine::AnimationClip>();
        open->name = "Unlocked";
        open->loop = true;
        open->Sprites("", {{0.0f, "Map/TreasureBox/Open"}});
        open->Track("", AnimProperty::PositionY,
                    Curve::FromPoints({{0.0f, 0.0f}, {0.8f, 0.04f}, {1.6f, 0.0f}}, CurveMode::EaseInOut));
        box->AddClip(locked);
        box->AddClip(opening);
        box->AddClip(open);
        return root;
    });
}
